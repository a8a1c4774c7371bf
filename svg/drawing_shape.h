// vexsvg's conversion for a program that takes a drawing in: what `vexsvg FILE OUT.g80` makes of
// FILE with its defaults (every figure fitted into the drawing box around the start point, half a
// pixel's tolerance) as shape 0, with the lines it prints about it, or why it refuses the file.
// The window programs see only this face; the parse and the fitting stay inside svg/.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexsvg {

struct DrawingShape {
  std::vector<std::array<std::int16_t, 3>> points;  // x, y, colour; empty when refused
  std::vector<std::string> warnings;  // "FILE:LINE: what", each printed after "vexsvg: warning: "
  std::vector<std::string> report;    // the lines vexsvg prints for the shape it made
  std::string failure;                // when not empty, why nothing was made ("FILE: why")
};

// The file `name` (at most 16 MiB) converted; warnings are kept also when it is refused.
DrawingShape drawing_shape(const char* name);

// The report lines of a made shape, as vexsvg prints them for shape `shape`.
struct MadeShape;
std::vector<std::string> report_lines(int shape, const MadeShape& made);

}  // namespace vexsvg
