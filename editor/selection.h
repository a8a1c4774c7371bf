// The selected point: the point of the current shape last picked, moved or inserted, which Tab,
// Shift+Tab, `n` and the Ctrl colour pick act on. It follows its point when points are inserted
// or removed before it (an insert, a delete, an undo or redo of one), and ends when another shape
// becomes current, when its point is removed, or when the shape is reset, pasted over or loaded.
#pragma once
#include "editor/globals.h"

namespace vexdraw {

int selected_point();          // its index in the current shape, or -1 when there is none
void select_point(int index);  // a point of the current shape
void end_selection();
// Brings the selection up to date with the current shape as it is now, after whatever changed
// it since the last look: called after each pass and before the selection is drawn.
void follow_selection();

}  // namespace vexdraw
