// The arithmetic of the drawing gestures: snapping the pointer to the grid and the length
// gauge that estimates a vector's pixel length while it is drawn.
#pragma once
#include "editor/globals.h"

namespace vexdraw {

// Gesture snapping: the low `grid_bits` bits cleared, and 8 added to the column.
int16 snap_column(int column, int grid_bits);
int16 snap_row(int row, int grid_bits);
// The origin tool's snapping: the low bits cleared, nothing added.
int16 snap_plain(int value, int grid_bits);

// The gauge from (px, py) to (qx, qy): each axis in whole steps of 4 pixels (differences of
// magnitudes, divided truncating), then 4 times the length of that step vector.
int16 length_gauge(int16 px, int16 py, int16 qx, int16 qy);

constexpr int16 longest_vector = 254;  // a gauge above this shows "TOO LONG!"

}  // namespace vexdraw
