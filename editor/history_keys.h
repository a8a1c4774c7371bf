// The undo and redo keys, apart from the key tables: Ctrl+Z undoes a change of the bank, Ctrl+Y
// (and the window's Ctrl+Shift+Z) redoes it.
#pragma once

namespace vexdraw {

// Runs the undo or redo key `code` (a control code) and returns true, or returns false for
// any other code.
bool run_history_key(int code);

}  // namespace vexdraw
