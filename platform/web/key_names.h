// Which PC key codes a browser key press stands for, from the KeyboardEvent's `key` name and its
// modifier keys: the same codes as the window backend gives. F1..F10, the arrows and Delete come
// as 0 followed by the PC scan code; Return, Backspace, Tab and Escape as their control codes;
// a printable character (one of ASCII 32..126, as the layout typed it, so "@" works everywhere)
// as its code. Shift+Tab gives 0 and 15, as on the PC. The Ctrl chords are the platform's table's
// (ctrl_chords.h), as in the window: Ctrl+Z gives 26, Ctrl+Y and Ctrl+Shift+Z give 25, Ctrl+S 19
// (which the page then keeps from the browser, whose own save would open). An
// F-key held with Shift, Ctrl or Alt gives nothing, as on the desktop; so does a character typed
// with Ctrl or Alt (a browser or system shortcut). Keys the programs do not know give nothing and
// are left to the browser. Meta (the Command key) stands for Ctrl, in the keys and in the shift
// flags of the mouse's gestures, as macOS users expect: there Ctrl + click opens the context
// menu, and Command+Z, Command+Y and Command+S are undo, redo and save.
#pragma once
#include <string_view>
#include <vector>

namespace platform::web {

// Bits of the modifier keys held, as the page passes them.
namespace modifier {
constexpr int shift = 1, ctrl = 2, alt = 4, meta = 8;
}  // namespace modifier

std::vector<int> key_codes(std::string_view key, int held);

// The shift flags (platform/shift_state.h) of the modifier bits `held`: Shift counts as the left
// one, Meta as Ctrl.
int shift_flags(int held);

}  // namespace platform::web
