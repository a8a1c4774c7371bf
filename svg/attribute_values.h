// The values of SVG's geometry attributes: lengths with their units, transform lists, view boxes
// and preserveAspectRatio, each read by SVG's grammar; a value that does not follow it is
// refused, so that the caller can fall back to the attribute's default.
#pragma once
#include <optional>
#include <string_view>

#include "svg/geometry.h"

namespace vexsvg {

// The size of the viewport that percentages refer to, in user units.
struct Viewport {
  double width = 0, height = 0;
};

enum class Axis { x, y, other };  // which size a percentage takes: width, height or diagonal

// A length: a number with an optional unit (px, in, cm, mm, pt, pc, em, ex) or a percentage.
std::optional<double> read_length(std::string_view text, Axis axis, const Viewport& viewport);

// A transform list: matrix, translate, scale, rotate, skewX, skewY, in order.
std::optional<Matrix> read_transform(std::string_view text);

struct ViewBox {
  double x, y, width, height;
};
// Four numbers, the width and height above 0.
std::optional<ViewBox> read_view_box(std::string_view text);

struct AspectRatio {
  bool none = false;     // stretch to the viewport
  double align_x = 0.5;  // 0 for xMin, 0.5 for xMid, 1 for xMax
  double align_y = 0.5;
  bool slice = false;  // cover the viewport rather than fit in it
};
std::optional<AspectRatio> read_aspect_ratio(std::string_view text);

// The matrix from a view box into a viewport of `width` x `height` at (x, y).
Matrix view_box_matrix(const ViewBox& box, const AspectRatio& ratio, double x, double y,
                       double width, double height);

}  // namespace vexsvg
