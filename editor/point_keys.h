// The keys of the selected point: Tab and Shift+Tab select the next and the previous point of the
// current shape, `n` retypes the selected point's x, y and colour on the console line.
#pragma once

namespace vexdraw {

// Runs the point key `code` (a scan code when `extended`, else a character) and returns true;
// false for any other key. Tab is 9, Shift+Tab the scan code 15, and `n` its character.
bool run_point_key(int code, bool extended);

}  // namespace vexdraw
