// Browser key names to PC codes: the same codes as the window backend for the same keys.
#include "platform/web/key_names.h"

#include <gtest/gtest.h>

#include "platform/shift_state.h"

namespace platform::web {
namespace {

using namespace modifier;

// The expected codes are written as plain numbers instead of the scan constants, so a changed
// constant fails here as well.
TEST(WebKeyNames, KeysGiveTheDesktopsCodes) {
  const struct {
    const char* key;
    int modifiers;
    // An empty list means that the key gives no codes.
    std::vector<int> codes;
    // clang-format off
  } cases[] = {
      {"F1", 0, {0, 59}},          {"F9", 0, {0, 67}},          {"F10", 0, {0, 68}},
      {"ArrowUp", 0, {0, 72}},     {"ArrowLeft", 0, {0, 75}},   {"ArrowRight", 0, {0, 77}},
      {"ArrowDown", 0, {0, 80}},   {"Delete", 0, {0, 83}},
      {"Enter", 0, {13}},          {"Backspace", 0, {8}},       {"Tab", 0, {9}},
      {"Escape", 0, {27}},
      {"a", 0, {'a'}},             {"A", shift, {'A'}},         {"@", shift, {'@'}},
      {" ", 0, {' '}},             {"~", shift, {'~'}},         {"0", 0, {'0'}},
      // Keys the programs do not know, and characters outside printable ASCII.
      {"F11", 0, {}},              {"Shift", shift, {}},        {"Home", 0, {}},
      {"é", 0, {}},                {"Dead", 0, {}},             {"", 0, {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The key and modifiers are printed because all rows share this one check; a failing row does
    // not stop those after it.
    EXPECT_EQ(key_codes(c.key, c.modifiers), c.codes) << c.key << " " << c.modifiers;
  }
}

// The paging keys are extended keys, so each must arrive as the pair of 0 and scan code.
TEST(WebKeyNames, PageKeysGiveTheDesktopsCodes) {
  EXPECT_EQ(key_codes("PageUp", 0), (std::vector<int>{0, 73}));
  EXPECT_EQ(key_codes("PageDown", 0), (std::vector<int>{0, 81}));
  // Shift cancels only F-keys; here the table matches regardless of it and gives the same pair as
  // the bare key.
  EXPECT_EQ(key_codes("PageDown", shift), (std::vector<int>{0, 81}));
}

TEST(WebKeyNames, ModifiersAsOnTheDesktop) {
  const struct {
    const char* what;
    const char* key;
    int modifiers;
    std::vector<int> codes;
  } cases[] = {
      {"Shift+F6", "F6", shift, {}},
      {"Ctrl+F6", "F6", ctrl, {}},
      {"Alt+F6", "F6", alt, {}},
      {"Ctrl+F10", "F10", ctrl, {}},
      {"Shift+Up stays Up", "ArrowUp", shift, {0, 72}},
      {"Ctrl+Z: undo", "z", ctrl, {26}},
      {"Ctrl+Z with CapsLock", "Z", ctrl, {26}},
      {"Ctrl+Y: redo", "y", ctrl, {25}},
      {"Ctrl+Shift+Z: redo", "Z", ctrl | shift, {25}},
      {"Ctrl+Shift+Y is none of them, as on the desktop", "Y", ctrl | shift, {}},
      {"Ctrl+Alt+Z is none of them", "z", ctrl | alt, {}},
      {"Ctrl+S: save", "s", ctrl, {19}},
      {"Ctrl+S with CapsLock", "S", ctrl, {19}},
      {"Ctrl+Shift+S is the browser's", "S", ctrl | shift, {}},
      {"Alt+x is the system's", "x", alt, {}},
      {"Meta+c is the system's, as Ctrl+C", "c", meta, {}},
      {"Meta+Z: undo", "z", meta, {26}},
      {"Meta+Y: redo", "y", meta, {25}},
      {"Meta+Shift+Z: redo", "Z", meta | shift, {25}},
      {"Meta+S: save", "s", meta, {19}},
      {"Ctrl+Meta+S: save", "s", ctrl | meta, {19}},
      {"Meta+Alt+Z is none of them", "z", meta | alt, {}},
      {"Meta+Shift+S is the browser's", "S", meta | shift, {}},
      {"Meta+F6, as Ctrl+F6", "F6", meta, {}},
      {"Meta+Up stays Up", "ArrowUp", meta, {0, 72}},
      {"Shift+Tab", "Tab", shift, {0, 15}},
      {"Ctrl+Shift+Tab", "Tab", ctrl | shift, {0, 15}},
  };
  for (const auto& c : cases) EXPECT_EQ(key_codes(c.key, c.modifiers), c.codes) << c.what;
}

TEST(WebKeyNames, ModifierBitsGiveTheShiftFlags) {
  EXPECT_EQ(shift_flags(0), 0);
  EXPECT_EQ(shift_flags(shift), shift_flag::left_shift);
  EXPECT_EQ(shift_flags(ctrl), shift_flag::ctrl);
  // Meta stands for Ctrl: Ctrl + click is the context menu's on macOS.
  EXPECT_EQ(shift_flags(meta), shift_flag::ctrl);
  EXPECT_EQ(shift_flags(alt | meta), shift_flag::alt | shift_flag::ctrl);
  EXPECT_EQ(shift_flags(shift | ctrl | alt | meta),
            shift_flag::left_shift | shift_flag::ctrl | shift_flag::alt);
}

}  // namespace
}  // namespace platform::web
