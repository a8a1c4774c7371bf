// The actions of the selected point's keys: Tab and Shift+Tab select the next and the previous
// point of the current shape, `n` retypes the selected point's x, y and colour on the console
// line.
#pragma once

namespace vexdraw {

void select_next_point();
void select_previous_point();
void retype_point();

}  // namespace vexdraw
