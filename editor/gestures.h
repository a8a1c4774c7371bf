// The mouse gestures of the drawing box (left drag: line point, right drag: move point) and the
// colour pick right of it.
#pragma once

namespace vexdraw {

constexpr int drawing_area_width = 450;  // gestures start left of this column

void left_gesture();
void right_gesture();
void colour_pick();

}  // namespace vexdraw
