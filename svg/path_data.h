// SVG path data (the d attribute): every command, absolute and relative, read into an outline.
// Errors follow SVG's rule: the path is drawn up to the last complete command before the error.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "svg/geometry.h"

namespace vexsvg {

struct PathData {
  Outline outline;  // subpaths with at least one segment
  // Where reading stopped at an error, as an offset into the attribute, and what was wrong;
  // `problem` is empty when the whole attribute was read.
  std::size_t error_offset = 0;
  std::string problem;
  bool too_many = false;  // reading stopped at more than `most_segments` segments
};

PathData read_path_data(std::string_view d,
                        std::size_t most_segments = static_cast<std::size_t>(-1));

}  // namespace vexsvg
