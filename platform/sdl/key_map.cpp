// Window key events -> PC key codes (see key_map.h).
#include "platform/sdl/key_map.h"

#include "platform/ctrl_chords.h"
#include "platform/keyboard.h"
#include "platform/shift_state.h"

namespace platform::sdl {
namespace {

constexpr int return_code = 13;

struct KeyEntry {
  SDL_Scancode scancode;
  int code;  // control code, or the scan code of an extended key
  bool extended;
};

// clang-format off
constexpr KeyEntry key_table[] = {
    {SDL_SCANCODE_F1, scan::F1, true},       {SDL_SCANCODE_F2, scan::F2, true},
    {SDL_SCANCODE_F3, scan::F3, true},       {SDL_SCANCODE_F4, scan::F4, true},
    {SDL_SCANCODE_F5, scan::F5, true},       {SDL_SCANCODE_F6, scan::F6, true},
    {SDL_SCANCODE_F7, scan::F7, true},       {SDL_SCANCODE_F8, scan::F8, true},
    {SDL_SCANCODE_F9, scan::F9, true},       {SDL_SCANCODE_F10, scan::F10, true},
    {SDL_SCANCODE_UP, scan::Up, true},       {SDL_SCANCODE_LEFT, scan::Left, true},
    {SDL_SCANCODE_RIGHT, scan::Right, true}, {SDL_SCANCODE_DOWN, scan::Down, true},
    {SDL_SCANCODE_DELETE, scan::Delete, true},
    {SDL_SCANCODE_PAGEUP, scan::PageUp, true}, {SDL_SCANCODE_PAGEDOWN, scan::PageDown, true},
    {SDL_SCANCODE_RETURN, return_code, false}, {SDL_SCANCODE_KP_ENTER, return_code, false},
    {SDL_SCANCODE_BACKSPACE, 8, false},      {SDL_SCANCODE_TAB, 9, false},
    {SDL_SCANCODE_ESCAPE, 27, false},
};
// clang-format on

constexpr Uint16 shift_ctrl_alt = KMOD_SHIFT | KMOD_CTRL | KMOD_ALT;

bool is_f_key(SDL_Scancode scancode) {
  return scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10;
}

// The letter of a key: by its key symbol, which follows the layout, or by its scan code when the
// symbol is no Latin letter (a layout of another script, or an event that carries none); 0 when
// neither names a letter.
char letter_of(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<char>(key.sym);
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
    return static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A));
  return 0;
}

// The control code of a Ctrl chord of the platform's table (ctrl_chords.h), or 0. Alt must be
// up: Ctrl+Alt is AltGr on some systems, which types characters.
int chord_code(const SDL_Keysym& key) {
  if ((key.mod & KMOD_CTRL) == 0 || (key.mod & KMOD_ALT) != 0) return 0;
  return ctrl_chord_code(letter_of(key), (key.mod & KMOD_SHIFT) != 0);
}

}  // namespace

std::vector<int> key_codes(const SDL_Keysym& key) {
  if (is_f_key(key.scancode) && (key.mod & shift_ctrl_alt) != 0) return {};
  if ((key.scancode == SDL_SCANCODE_TAB || key.sym == SDLK_TAB) && (key.mod & KMOD_SHIFT) != 0)
    return {0, scan::ShiftTab};
  if (key.scancode == SDL_SCANCODE_KP_PERIOD && (key.mod & KMOD_NUM) == 0) return {0, scan::Delete};
  for (const KeyEntry& entry : key_table) {
    if (entry.scancode != key.scancode) continue;
    if (entry.extended) return {0, entry.code};
    return {entry.code};
  }
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return {return_code};
  if (key.sym == SDLK_TAB) return {9};
  if (const int code = chord_code(key); code != 0) return {code};
  return {};
}

int shift_flags(Uint16 mod) {
  return ((mod & KMOD_LSHIFT) != 0 ? shift_flag::left_shift : 0) |
         ((mod & KMOD_RSHIFT) != 0 ? shift_flag::right_shift : 0) |
         ((mod & KMOD_CTRL) != 0 ? shift_flag::ctrl : 0) |
         ((mod & KMOD_ALT) != 0 ? shift_flag::alt : 0);
}

bool is_close_request(const SDL_Keysym& key) {
  return key.scancode == SDL_SCANCODE_F4 && (key.mod & KMOD_ALT) != 0;
}

std::vector<int> text_codes(const std::string& utf8) {
  std::vector<int> codes;
  for (unsigned char c : utf8) {
    if (c >= 32 && c <= 126) codes.push_back(c);
  }
  return codes;
}

int wheel_notches(const SDL_MouseWheelEvent& wheel) {
  return wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
}

}  // namespace platform::sdl
