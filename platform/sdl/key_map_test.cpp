// Key events to PC codes: special keys by scan code, printable characters only from text input.
#include "platform/sdl/key_map.h"

#include <gtest/gtest.h>

#include "platform/shift_state.h"

namespace platform::sdl {
namespace {

// Feeds hand-built SDL events to the mapping functions and compares what comes back; no test
// starts SDL or keeps state between cases. This helper zeroes the record first and defaults to an
// unknown symbol and no modifier, so a row can show that the scan code alone is enough, or, with
// SDL_SCANCODE_UNKNOWN, the symbol alone. Whole vectors are compared, so a stray extra code fails
// as a missing one does. Expected key codes are plain numbers, so a changed scan constant fails
// here.
SDL_Keysym key(SDL_Scancode scancode, SDL_Keycode sym = SDLK_UNKNOWN, Uint16 mod = KMOD_NONE) {
  SDL_Keysym keysym{};
  keysym.scancode = scancode;
  keysym.sym = sym;
  keysym.mod = mod;
  return keysym;
}

// The leading 0 marks an extended key, so {0, 72} is Up while {13} is a plain control code. With
// no symbol and no modifier in these rows, only the scan code lookup in key_table can match; a key
// absent from it falls through every later check to the empty result.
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
    // EXPECT_EQ lets the loop go on after a failure, so the scan code is printed to tell the
    // failing rows apart.
    EXPECT_EQ(key_codes(key(c.scancode)), c.codes) << "scancode " << int(c.scancode);
  }
}

// The rule that drops a key held with Shift, Ctrl or Alt covers F1 to F10 only. Page keys go on to
// key_table, which ignores modifiers, so Shift+PageDown is still {0, 81}.
TEST(KeyMap, PageKeysGiveTheirPcCodesWithOrWithoutModifiers) {
  EXPECT_EQ(key_codes(key(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP)), (std::vector<int>{0, 73}));
  EXPECT_EQ(key_codes(key(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN)), (std::vector<int>{0, 81}));
  EXPECT_EQ(key_codes(key(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_LSHIFT)),
            (std::vector<int>{0, 81}));
}

// These rows depend on the order of checks in key_codes. The F-key test must come before
// key_table, or Shift+F6 would give {0, 64}; NumLock and CapsLock are not in its mask, so they
// leave F6 alone. Return by both scan code and symbol gives a single 13, because the table returns
// before the symbol is looked at.
TEST(KeyMap, ModifiersKeypadAndKeySymbols) {
  const struct {
    const char* what;
    SDL_Keysym key;
    std::vector<int> codes;
  } cases[] = {
      {"Shift+F6", key(SDL_SCANCODE_F6, SDLK_F6, KMOD_LSHIFT), {}},
      {"Ctrl+F6", key(SDL_SCANCODE_F6, SDLK_F6, KMOD_RCTRL), {}},
      {"Alt+F6", key(SDL_SCANCODE_F6, SDLK_F6, KMOD_LALT), {}},
      {"Shift+F1", key(SDL_SCANCODE_F1, SDLK_F1, KMOD_RSHIFT), {}},
      {"Ctrl+F10", key(SDL_SCANCODE_F10, SDLK_F10, KMOD_LCTRL), {}},
      {"Alt+F4", key(SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT), {}},
      {"F6 with NumLock and CapsLock",
       key(SDL_SCANCODE_F6, SDLK_F6, KMOD_NUM | KMOD_CAPS),
       {0, 64}},
      {"Shift+Up stays Up", key(SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT), {0, 72}},
      {"keypad Delete, NumLock off", key(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), {0, 83}},
      {"keypad point, NumLock on", key(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM), {}},
      {"Return without a scan code", key(SDL_SCANCODE_UNKNOWN, SDLK_RETURN), {13}},
      {"keypad Enter without a scan code", key(SDL_SCANCODE_UNKNOWN, SDLK_KP_ENTER), {13}},
      {"Return by both", key(SDL_SCANCODE_RETURN, SDLK_RETURN), {13}},
  };
  for (const auto& c : cases) EXPECT_EQ(key_codes(c.key), c.codes) << c.what;
}

// Ctrl+S, the editor's save, by key symbol or scan code as undo and redo are; with Shift it is
// no chord of the programs.
TEST(KeyMap, CtrlSGivesItsControlCode) {
  // The code is the letter's place in the alphabet, s being the 19th. On the Cyrillic row the
  // symbol 0x44B lies outside a to z, so letter_of counts from the scan code: S is 18 past A, and
  // 'a' + 18 is 's'. Ctrl+Shift+S finds the letter but no entry with Shift.
  const struct {
    const char* what;
    SDL_Keysym key;
    std::vector<int> codes;
  } cases[] = {
      {"Ctrl+S", key(SDL_SCANCODE_S, SDLK_s, KMOD_RCTRL), {19}},
      {"Ctrl+S without a scan code", key(SDL_SCANCODE_UNKNOWN, SDLK_s, KMOD_LCTRL), {19}},
      {"Ctrl+S on a Cyrillic layout", key(SDL_SCANCODE_S, 0x44B, KMOD_LCTRL), {19}},
      {"Ctrl+Shift+S", key(SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL | KMOD_LSHIFT), {}},
      {"Ctrl+Alt+S", key(SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL | KMOD_LALT), {}},
      {"S alone is text input's", key(SDL_SCANCODE_S, SDLK_s), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(key_codes(c.key), c.codes) << c.what;
}

// A chord matches on letter and Shift together, so z has two entries, 26 without Shift and 25 with
// it, and their order in the table does not matter. y has no entry with Shift, hence the empty
// Ctrl+Shift+Y. For a digit letter_of gives 0, which equals no entry's letter.
TEST(KeyMap, CtrlZAndCtrlYGiveTheirControlCodes) {
  const struct {
    const char* what;
    SDL_Keysym key;
    std::vector<int> codes;
  } cases[] = {
      {"Ctrl+Z", key(SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL), {26}},
      {"right Ctrl+Z with NumLock", key(SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL | KMOD_NUM), {26}},
      {"Ctrl+Z with CapsLock", key(SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL | KMOD_CAPS), {26}},
      {"Ctrl+Y", key(SDL_SCANCODE_Y, SDLK_y, KMOD_LCTRL), {25}},
      {"Ctrl+Shift+Z is redo", key(SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL | KMOD_RSHIFT), {25}},
      {"Ctrl+Z without a scan code", key(SDL_SCANCODE_UNKNOWN, SDLK_z, KMOD_LCTRL), {26}},
      {"Ctrl+Y without a key symbol", key(SDL_SCANCODE_Y, SDLK_UNKNOWN, KMOD_LCTRL), {25}},
      // A layout that swaps Y and Z: the symbol on the key counts, not where the key sits.
      {"Ctrl and the Z of a German layout", key(SDL_SCANCODE_Y, SDLK_z, KMOD_LCTRL), {26}},
      {"Ctrl and the Y of a German layout", key(SDL_SCANCODE_Z, SDLK_y, KMOD_LCTRL), {25}},
      // A layout of another script: its symbol is no Latin letter, so the scan code counts.
      {"Ctrl+Z on a Cyrillic layout", key(SDL_SCANCODE_Z, 0x44F, KMOD_LCTRL), {26}},
      {"Z alone is text input's", key(SDL_SCANCODE_Z, SDLK_z), {}},
      {"Shift+Z alone is text input's", key(SDL_SCANCODE_Z, SDLK_z, KMOD_LSHIFT), {}},
      {"Ctrl+Shift+Y", key(SDL_SCANCODE_Y, SDLK_y, KMOD_LCTRL | KMOD_LSHIFT), {}},
      {"Ctrl+Alt+Z (AltGr on some systems)",
       key(SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL | KMOD_RALT),
       {}},
      {"other Ctrl letters", key(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL), {}},
      {"Ctrl+X", key(SDL_SCANCODE_X, SDLK_x, KMOD_LCTRL), {}},
      {"Ctrl and a digit", key(SDL_SCANCODE_2, SDLK_2, KMOD_LCTRL), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(key_codes(c.key), c.codes) << c.what;
}

// Shift+Tab has to be recognised before key_table is searched, since the plain Tab entry there
// ignores modifiers and would give 9. Either the scan code or the symbol is enough, and CapsLock
// does not count as Shift.
TEST(KeyMap, ShiftTabGivesItsScanCodeByScanCodeOrKeySymbol) {
  const struct {
    const char* what;
    SDL_Keysym key;
    std::vector<int> codes;
  } cases[] = {
      {"Shift+Tab", key(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT), {0, 15}},
      {"right Shift+Tab", key(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_RSHIFT | KMOD_NUM), {0, 15}},
      {"Shift+Tab without a scan code", key(SDL_SCANCODE_UNKNOWN, SDLK_TAB, KMOD_LSHIFT), {0, 15}},
      {"Shift+Tab without a key symbol", key(SDL_SCANCODE_TAB, SDLK_UNKNOWN, KMOD_LSHIFT), {0, 15}},
      {"Tab without a scan code", key(SDL_SCANCODE_UNKNOWN, SDLK_TAB), {9}},
      {"Tab with CapsLock", key(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_CAPS), {9}},
  };
  for (const auto& c : cases) EXPECT_EQ(key_codes(c.key), c.codes) << c.what;
}

// The two Shift keys keep separate flags, while left and right Ctrl share one, as do the two Alts.
// Lock, GUI and mode bits must add nothing.
TEST(KeyMap, ModifierStateGivesTheShiftFlags) {
  const struct {
    Uint16 mod;
    int flags;
  } cases[] = {
      {KMOD_NONE, 0},
      {KMOD_LSHIFT, shift_flag::left_shift},
      {KMOD_RSHIFT, shift_flag::right_shift},
      {KMOD_LCTRL, shift_flag::ctrl},
      {KMOD_RCTRL | KMOD_NUM | KMOD_CAPS, shift_flag::ctrl},
      {KMOD_LALT | KMOD_LSHIFT | KMOD_RSHIFT,
       shift_flag::alt | shift_flag::left_shift | shift_flag::right_shift},
      {KMOD_GUI | KMOD_MODE, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(shift_flags(c.mod), c.flags) << c.mod;
}

// Either Alt will do, and extra lock bits do no harm. key_codes gives nothing for the same press,
// so this function is the only one of the two that reports it.
TEST(KeyMap, AltF4IsTheCloseRequest) {
  EXPECT_TRUE(is_close_request(key(SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT)));
  EXPECT_TRUE(is_close_request(key(SDL_SCANCODE_F4, SDLK_F4, KMOD_RALT | KMOD_NUM)));
  EXPECT_FALSE(is_close_request(key(SDL_SCANCODE_F4, SDLK_F4)));
  EXPECT_FALSE(is_close_request(key(SDL_SCANCODE_F4, SDLK_F4, KMOD_LCTRL)));
  EXPECT_FALSE(is_close_request(key(SDL_SCANCODE_F3, SDLK_F3, KMOD_LALT)));
}

TEST(KeyMap, TextInputKeepsPrintableAsciiOnly) {
  EXPECT_EQ(text_codes("a@ ~"), (std::vector<int>{'a', '@', ' ', '~'}));
  // text_codes tests byte by byte without decoding: C3 and A9 are 195 and 169, both past 126, so
  // the whole character drops out and x stays. The x also ends the hex escape; a letter from a to
  // f in its place would be read as part of it.
  EXPECT_EQ(text_codes("\xC3\xA9x"), (std::vector<int>{'x'}));  // e acute has no code
  EXPECT_EQ(text_codes(""), std::vector<int>{});
}

// A flipped direction negates y, so -2 becomes 2; a normal one passes y through, with its size
// kept and not cut to a single step.
TEST(KeyMap, WheelNotchesArePositiveAwayFromTheUserEitherDirectionSetting) {
  const struct {
    Sint32 y;
    Uint32 direction;
    int notches;
  } cases[] = {
      {1, SDL_MOUSEWHEEL_NORMAL, 1},   {-1, SDL_MOUSEWHEEL_NORMAL, -1},
      {3, SDL_MOUSEWHEEL_NORMAL, 3},   {0, SDL_MOUSEWHEEL_NORMAL, 0},
      {1, SDL_MOUSEWHEEL_FLIPPED, -1}, {-2, SDL_MOUSEWHEEL_FLIPPED, 2},
  };
  for (const auto& c : cases) {
    SDL_MouseWheelEvent wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.y = c.y;
    wheel.direction = c.direction;
    EXPECT_EQ(wheel_notches(wheel), c.notches) << c.y << " " << c.direction;
  }
}

}  // namespace
}  // namespace platform::sdl
