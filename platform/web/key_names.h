// Which PC key codes a browser key press stands for, from the KeyboardEvent's `key` name and its
// modifier keys: the same codes as the window backend gives. F1..F10, the arrows and Delete come
// as 0 followed by the PC scan code; Return, Backspace, Tab and Escape as their control codes;
// a printable character (one of ASCII 32..126, as the layout typed it, so "@" works everywhere)
// as its code. Ctrl+Z gives 26, Ctrl+Y and Ctrl+Shift+Z give 25, Ctrl+S 19 (which the page
// then keeps from the browser, whose own save would open). An F-key held with Shift, Ctrl
// or Alt gives nothing, as on the desktop; so does a character typed with Ctrl, Alt or Meta (a
// browser or system shortcut). Keys the programs do not know give nothing and are left to the
// browser.
#pragma once
#include <string_view>
#include <vector>

namespace platform::web {

// Bits of the modifier keys held, as the page passes them.
namespace modifier {
constexpr int shift = 1, ctrl = 2, alt = 4, meta = 8;
}  // namespace modifier

std::vector<int> key_codes(std::string_view key, int modifiers);

}  // namespace platform::web
