// Which PC key codes a window key event stands for. Special keys come by scan code (the same on
// every layout): F1..F10, the arrows and Delete as 0 followed by the PC scan code; Return,
// Backspace, Tab and Escape as their control codes. Printable characters come from text input
// (layout-aware, so "@" works everywhere) and never from the key event as well.
#pragma once
#include <SDL_scancode.h>

#include <string>
#include <vector>

namespace platform::sdl {

// The codes to queue for a key press: empty for keys that text input reports (or none at all).
std::vector<int> key_codes(SDL_Scancode scancode);

// The codes to queue for a piece of UTF-8 text input: its printable ASCII characters; other
// characters have no code the programs know and are left out.
std::vector<int> text_codes(const std::string& utf8);

}  // namespace platform::sdl
