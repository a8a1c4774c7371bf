// The mouse gestures of the drawing box (left drag: line point, right drag: move point) and the
// colour pick right of it.
#pragma once

namespace vexdraw {

constexpr int drawing_area_width = 450;  // gestures start left of this column

// One poll inside a gesture: the pointer's position snapped to the grid into x and y, the
// buttons into b, and the position lines redrawn when (x, y) differs from (oldx, oldy). The
// caller decides when oldx and oldy follow: a rubber band keeps its pass's first position.
void poll_gesture();

void left_gesture();
void right_gesture();
void colour_pick();

}  // namespace vexdraw
