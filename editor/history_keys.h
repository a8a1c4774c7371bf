// The undo and redo keys' actions: Ctrl+Z undoes a change of the bank, Ctrl+Y (and the
// window's Ctrl+Shift+Z) redoes it; either way the screen is redrawn, as the other keys leave it.
#pragma once

namespace vexdraw {

void undo_key();
void redo_key();

}  // namespace vexdraw
