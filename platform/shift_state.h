// The keyboard's shift state, kept as the PC's BIOS keeps it in its keyboard flags byte: which of
// Shift, Ctrl and Alt are held. The backends set it from their key and pointer events. At each
// mouse button press the state is noted as well, so that a program that polls the buttons can
// tell a Ctrl or Shift press from a plain one by what was held when the button went down, however
// late it looks.
#pragma once

namespace platform {

namespace shift_flag {
constexpr int right_shift = 1, left_shift = 2, ctrl = 4, alt = 8;
constexpr int shift = right_shift | left_shift;
}  // namespace shift_flag

int shift_state();  // the flags held now
void set_shift_state(int flags);
// The flags that were held when a mouse button last went down (0 before any press).
int press_shift_state();
// Called by the mouse driver when a button goes down.
void note_button_press();
void reset_shift_state();

}  // namespace platform
