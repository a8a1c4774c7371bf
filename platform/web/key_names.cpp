// Browser key names -> PC key codes (see key_names.h).
#include "platform/web/key_names.h"

#include "platform/ctrl_chords.h"
#include "platform/keyboard.h"
#include "platform/shift_state.h"

namespace platform::web {
namespace {

constexpr int return_code = 13;

// `extended` decides the shape of the result: a false entry yields its code alone, a true one
// yields 0 and then the code.
struct KeyEntry {
  std::string_view key;  // KeyboardEvent.key
  int code;              // control code, or the scan code of an extended key
  bool extended;
};

// clang-format off
constexpr KeyEntry key_table[] = {
    {"F1", scan::F1, true},          {"F2", scan::F2, true},      {"F3", scan::F3, true},
    {"F4", scan::F4, true},          {"F5", scan::F5, true},      {"F6", scan::F6, true},
    {"F7", scan::F7, true},          {"F8", scan::F8, true},      {"F9", scan::F9, true},
    {"F10", scan::F10, true},
    {"ArrowUp", scan::Up, true},     {"ArrowLeft", scan::Left, true},
    {"ArrowRight", scan::Right, true}, {"ArrowDown", scan::Down, true},
    {"Delete", scan::Delete, true},
    {"PageUp", scan::PageUp, true},  {"PageDown", scan::PageDown, true},
    {"Enter", return_code, false},   {"Backspace", 8, false},     {"Tab", 9, false},
    {"Escape", 27, false},
};
// clang-format on

bool is_f_key(std::string_view key) {
  // The length test lets a typed capital "F" through as a character, while "F11" counts as an
  // F-key although the table has no entry for it.
  return key.size() >= 2 && key.size() <= 3 && key[0] == 'F' && key[1] >= '1' && key[1] <= '9';
}

// Ctrl with a letter: the control code of a chord of the platform's table (ctrl_chords.h).
std::vector<int> control_codes(std::string_view key, int modifiers) {
  if ((modifiers & modifier::alt) != 0 || key.size() != 1) return {};
  const int code = ctrl_chord_code(key[0], (modifiers & modifier::shift) != 0);
  if (code == 0) return {};
  return {code};
}

// Meta (Command) held counts as Ctrl held: on macOS Ctrl + click is the context menu's.
int with_meta_as_ctrl(int modifiers) {
  return (modifiers & modifier::meta) != 0 ? (modifiers & ~modifier::meta) | modifier::ctrl
                                           : modifiers;
}

}  // namespace

std::vector<int> key_codes(std::string_view key, int held) {
  const int modifiers = with_meta_as_ctrl(held);
  if ((modifiers & modifier::ctrl) != 0) {
    if (is_f_key(key)) return {};
    const std::vector<int> control = control_codes(key, modifiers);
    if (!control.empty()) return control;
  }
  if (is_f_key(key) && (modifiers & (modifier::shift | modifier::alt)) != 0) return {};
  if (key == "Tab" && (modifiers & modifier::shift) != 0) return {0, scan::ShiftTab};
  for (const KeyEntry& entry : key_table) {
    if (entry.key != key) continue;
    if (entry.extended) return {0, entry.code};
    return {entry.code};
  }
  if (key.size() != 1 || (modifiers & (modifier::ctrl | modifier::alt)) != 0) return {};
  const unsigned char c = static_cast<unsigned char>(key[0]);
  if (c < 32 || c > 126) return {};
  return {c};
}

int shift_flags(int held) {
  const int modifiers = with_meta_as_ctrl(held);
  return ((modifiers & modifier::shift) != 0 ? shift_flag::left_shift : 0) |
         ((modifiers & modifier::ctrl) != 0 ? shift_flag::ctrl : 0) |
         ((modifiers & modifier::alt) != 0 ? shift_flag::alt : 0);
}

}  // namespace platform::web
