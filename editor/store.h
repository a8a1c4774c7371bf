// The shape store's operations: the bank reset, the one-shape clipboard, the shape reset and
// the append of a point. All act on the current shape `current`.
#pragma once
#include "editor/globals.h"

namespace vexdraw {

void clear_all();    // every shape back to its start point
void copy();         // the current shape into the clipboard
void paste();        // the clipboard over the current shape
void reset_shape();  // the current shape back to its start point (F8, ".")

// Appends (px, py, colour) to the current shape. A full shape (100 points) takes no more:
// the point is refused and false returned.
bool append_point(int16 px, int16 py, int16 colour);

}  // namespace vexdraw
