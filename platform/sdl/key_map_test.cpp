// Key events to PC codes: special keys by scan code, printable characters only from text input.
#include "platform/sdl/key_map.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

TEST(KeyMap, SpecialKeysGiveTheirPcCodes) {
  const struct {
    SDL_Scancode scancode;
    std::vector<int> codes;
    // clang-format off
  } cases[] = {
      {SDL_SCANCODE_F1, {0, 59}},     {SDL_SCANCODE_F9, {0, 67}},   {SDL_SCANCODE_F10, {0, 68}},
      {SDL_SCANCODE_UP, {0, 72}},     {SDL_SCANCODE_LEFT, {0, 75}}, {SDL_SCANCODE_RIGHT, {0, 77}},
      {SDL_SCANCODE_DOWN, {0, 80}},   {SDL_SCANCODE_DELETE, {0, 83}},
      {SDL_SCANCODE_RETURN, {13}},    {SDL_SCANCODE_KP_ENTER, {13}},
      {SDL_SCANCODE_BACKSPACE, {8}},  {SDL_SCANCODE_TAB, {9}},      {SDL_SCANCODE_ESCAPE, {27}},
      // Printable keys are reported by text input alone, so they give nothing here.
      {SDL_SCANCODE_A, {}},           {SDL_SCANCODE_2, {}},         {SDL_SCANCODE_SPACE, {}},
      {SDL_SCANCODE_F11, {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(key_codes(c.scancode), c.codes) << "scancode " << int(c.scancode);
  }
}

TEST(KeyMap, TextInputKeepsPrintableAsciiOnly) {
  EXPECT_EQ(text_codes("a@ ~"), (std::vector<int>{'a', '@', ' ', '~'}));
  EXPECT_EQ(text_codes("\xC3\xA9x"), (std::vector<int>{'x'}));  // e acute has no code
  EXPECT_EQ(text_codes(""), std::vector<int>{});
}

}  // namespace
}  // namespace platform::sdl
