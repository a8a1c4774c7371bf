// Which PC key codes a window key event stands for (and how far a wheel event turns). Special keys
// come by scan code (the same on every layout): F1..F10, the arrows and Delete as 0 followed by the
// PC scan code; Return, Backspace, Tab and Escape as their control codes. Printable characters come
// from text input (layout-aware, so "@" works everywhere) and never from the key event as well.
//
// An F-key held with Shift, Ctrl or Alt gives nothing: on the PC those are other scan codes that
// no key table of the programs lists. Alt+F4 is the desktop's request to close the window, not a
// key. Keypad Delete with NumLock off is Delete (with NumLock on it types "." by text input), and
// Return is known by its key symbol as well, for events that carry no scan code.
//
// Shift+Tab gives 0 and 15, as on the PC; Tab is known by its key symbol as well.
//
// The Ctrl chords are the platform's table's (ctrl_chords.h), as in the browser: Ctrl+Z gives 26,
// Ctrl+Y 25 and Ctrl+S 19, the PC's control codes, and Ctrl+Shift+Z gives 25 as well (the
// desktop's redo chord); their letter is known by key symbol, or by scan code where the
// layout's symbol is no Latin letter. Text input sends nothing for Ctrl chords; other Ctrl+letter
// chords give nothing.
#pragma once
#include <SDL_events.h>
#include <SDL_keyboard.h>

#include <string>
#include <vector>

namespace platform::sdl {

// The codes to queue for a key press: empty for keys that text input reports (or none at all).
std::vector<int> key_codes(const SDL_Keysym& key);

// The shift flags (platform/shift_state.h) of SDL's modifier state.
int shift_flags(Uint16 mod);

// Whether the key press is the desktop's close request (Alt+F4).
bool is_close_request(const SDL_Keysym& key);

// The codes to queue for a piece of UTF-8 text input: its printable ASCII characters; other
// characters have no code the programs know and are left out.
std::vector<int> text_codes(const std::string& utf8);

// The notches of a wheel event, positive when turned away from the user, whichever way the
// system's "natural scrolling" setting flips the reported direction.
int wheel_notches(const SDL_MouseWheelEvent& wheel);

}  // namespace platform::sdl
