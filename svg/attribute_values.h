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

// What the relative units refer to besides the viewport.
struct Relative {
  Viewport viewport;           // percentages
  double font_size = 16;       // em, and the units that depend on a font (ex, ch, ...)
  double root_font_size = 16;  // rem and rlh: the root element's font size
  Viewport window{300, 150};   // vw, vh, vi, vb, vmin, vmax: the root's viewport
};

// A length: a number with an optional unit (px, in, cm, mm, Q, pt, pc; em, rem, the viewport
// units, and ex, ch, ic, cap, lh, rlh, which stand at fixed ratios to the font size, since no
// font is read) or a percentage.
std::optional<double> read_length(std::string_view text, Axis axis, const Relative& relative);
std::optional<double> read_length(std::string_view text, Axis axis, const Viewport& viewport);

// The degrees in one of a CSS angle unit (deg, rad, grad, turn, in any case); nothing for another.
std::optional<double> degrees_per_angle_unit(std::string_view unit);

// A transform list: matrix, translate, scale, rotate, skewX, skewY, in order.
std::optional<Matrix> read_transform(std::string_view text);

// The CSS transform property: none, or CSS transform functions (matrix, translate, translateX,
// translateY, scale, scaleX, scaleY, rotate, skew, skewX, skewY) with commas between their
// arguments, lengths and angles with their units (0 may go without).
std::optional<Matrix> read_css_transform(std::string_view text, const Relative& relative);

// transform-origin: one or two of left, center, right, top, bottom, lengths and percentages (a
// third, the z offset, is read and dropped). Each coordinate is a fraction of the reference box
// plus an offset in user units.
struct Origin {
  double x_fraction = 0, x_offset = 0, y_fraction = 0, y_offset = 0;
};
std::optional<Origin> read_transform_origin(std::string_view text, const Relative& relative);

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
