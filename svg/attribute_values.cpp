// SVG's grammars for lengths, transform lists, view boxes and preserveAspectRatio.
#include "svg/attribute_values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "svg/number_scanner.h"
#include "svg/portable_math.h"

namespace vexsvg {

namespace {

// What one of a unit is: so many pixels, or so many of a size it refers to.
enum class Base { pixels, font, root_font, window_width, window_height, window_min, window_max };
// A value resolves to number * `times` * base_size(base). "12pt" gives 12 * 96 / 72 * 1 = 16
// pixels, and "50vw" in a window 300 wide gives 50 * 0.01 * 300 = 150.
struct Unit {
  std::string_view name;
  double times;
  Base base;
};
// The units that depend on a font's shapes keep fixed ratios to the font size: ex and ch half
// an em, ic one em, cap 0.7 em, lh and rlh 1.2 em (the usual normal line height).
constexpr Unit units[] = {{"px", 1, Base::pixels},
                          {"in", 96, Base::pixels},
                          {"cm", 96 / 2.54, Base::pixels},
                          {"mm", 96 / 25.4, Base::pixels},
                          {"Q", 96 / 25.4 / 4, Base::pixels},
                          {"pt", 96 / 72.0, Base::pixels},
                          {"pc", 16, Base::pixels},
                          {"em", 1, Base::font},
                          {"ex", 0.5, Base::font},
                          {"ch", 0.5, Base::font},
                          {"ic", 1, Base::font},
                          {"cap", 0.7, Base::font},
                          {"lh", 1.2, Base::font},
                          {"rem", 1, Base::root_font},
                          {"rlh", 1.2, Base::root_font},
                          {"vw", 0.01, Base::window_width},
                          {"vi", 0.01, Base::window_width},
                          {"vh", 0.01, Base::window_height},
                          {"vb", 0.01, Base::window_height},
                          {"vmin", 0.01, Base::window_min},
                          {"vmax", 0.01, Base::window_max}};

// In a 300 x 150 window vmin counts against 150 and vmax against 300. window_max leaves the switch
// by `break`, so that the function ends in a return on every path.
double base_size(Base base, const Relative& r) {
  switch (base) {
    case Base::pixels:
      return 1;
    case Base::font:
      return r.font_size;
    case Base::root_font:
      return r.root_font_size;
    case Base::window_width:
      return r.window.width;
    case Base::window_height:
      return r.window.height;
    case Base::window_min:
      return std::min(r.window.width, r.window.height);
    case Base::window_max:
      break;
  }
  return std::max(r.window.width, r.window.height);
}

// Degrees are the common measure because Matrix::rotate and the skews take them: 0.25turn and
// 100grad both come to 90.
struct AngleUnit {
  std::string_view name;
  double degrees;
};
constexpr AngleUnit angle_units[] = {
    {"deg", 1}, {"rad", 180 / 3.14159265358979323846}, {"grad", 0.9}, {"turn", 360}};

}  // namespace

std::optional<double> degrees_per_angle_unit(std::string_view unit) {
  for (const AngleUnit& u : angle_units)
    if (equal_ignoring_case(unit, u.name)) return u.degrees;
  return std::nullopt;
}

std::optional<double> read_length(std::string_view text, Axis axis, const Viewport& viewport) {
  // The members left out keep their defaults, so with this overload 2em is 32 and 10vw is 30,
  // whatever the viewport given.
  return read_length(text, axis, Relative{viewport});
}

// `axis` matters only to percentages; the units take their size from `relative`.
std::optional<double> read_length(std::string_view text, Axis axis, const Relative& relative) {
  const Viewport& viewport = relative.viewport;
  text = trimmed(text);
  NumberScanner scan(text);
  double value;
  if (!scan.number(value)) return std::nullopt;
  // Whatever follows the number has to be a unit as a whole, so trailing characters after a good
  // unit refuse the value too.
  const std::string_view unit = text.substr(scan.offset());
  if (unit.empty()) return value;
  if (unit == "%") {
    // The third case is the diagonal divided by the square root of 2, which for a square viewport
    // is just its side. In a 300 x 400 viewport it is sqrt((90000 + 160000) / 2), about 353.6, so
    // 10% gives about 35.4.
    const double size =
        axis == Axis::x ? viewport.width
        : axis == Axis::y
            ? viewport.height
            : std::sqrt((viewport.width * viewport.width + viewport.height * viewport.height) / 2);
    return value * size / 100;
  }
  for (const Unit& u : units)
    if (unit == u.name) return value * u.times * base_size(u.base, relative);
  return std::nullopt;
}

// The functions are multiplied up as they are read, and one that cannot be read refuses the whole
// list. A list with no functions leaves the initial matrix as the result.
std::optional<Matrix> read_transform(std::string_view text) {
  NumberScanner scan(text);
  Matrix m;
  scan.skip_separator();
  while (!scan.at_end()) {
    const std::size_t from = scan.offset();
    while (!scan.at_end() && std::isalpha(static_cast<unsigned char>(scan.peek()))) scan.advance();
    // An empty name is not caught here: "(3)" goes on to the end of the name tests and is refused
    // there.
    const std::string_view name = text.substr(from, scan.offset() - from);
    scan.skip_space();
    if (scan.peek() != '(') return std::nullopt;
    scan.advance();
    double v[6];
    std::size_t n = 0;
    scan.skip_space();
    while (scan.peek() != ')') {
      // The count is tested before v[n] is touched, so a seventh argument is refused rather than
      // written past the array. Six arguments followed by ')' never get here, since the loop has
      // ended.
      if (n == 6 || !scan.number(v[n])) return std::nullopt;
      ++n;
      scan.skip_separator();
    }
    scan.advance();
    Matrix t;
    // The number of arguments is part of each match, so a known name with a wrong count falls
    // through to the refusal. With three arguments rotate turns about a point: in "rotate(90 10
    // 20)" the rightmost matrix acts first, taking (10, 20) to the origin, and the leftmost brings
    // it back, so that point stays put.
    if (name == "matrix" && n == 6)
      t = {v[0], v[1], v[2], v[3], v[4], v[5]};
    else if (name == "translate" && (n == 1 || n == 2))
      t = Matrix::translate(v[0], n == 2 ? v[1] : 0);
    else if (name == "scale" && (n == 1 || n == 2))
      t = Matrix::scale(v[0], n == 2 ? v[1] : v[0]);
    else if (name == "rotate" && n == 1)
      t = Matrix::rotate(v[0]);
    else if (name == "rotate" && n == 3)
      t = Matrix::translate(v[1], v[2]) * Matrix::rotate(v[0]) * Matrix::translate(-v[1], -v[2]);
    else if (name == "skewX" && n == 1)
      t = Matrix::skew_x(v[0]);
    else if (name == "skewY" && n == 1)
      t = Matrix::skew_y(v[0]);
    else
      return std::nullopt;
    // The new function goes on the right, so the last one written acts on a point first:
    // "translate(10) scale(2)" takes x = 1 to 2 and then to 12. The reverse order would give 22.
    m = m * t;
    scan.skip_separator();
  }
  return m;
}

namespace {

// One argument of a CSS transform function: a number with its unit as `read` takes it.
template <typename Read>
bool css_arguments(std::string_view list, double* values, std::size_t most, std::size_t& count,
                   Read read) {
  // Success means at least one value and at most `most`, so callers may use values[0] unchecked.
  // Whoever needs an exact number, as matrix does, must test `count` as well.
  count = 0;
  while (true) {
    const std::size_t comma = list.find(',');
    const auto value = read(trimmed(list.substr(0, comma)));
    // `count` is checked before the store below, which keeps an argument too many from being
    // written past the end of `values`.
    if (!value || count == most) return false;
    values[count++] = *value;
    if (comma == std::string_view::npos) return true;
    // After a trailing comma the list is empty but the loop still goes round, so `read` is given
    // an empty argument instead of the comma being overlooked.
    list.remove_prefix(comma + 1);
  }
}

std::optional<double> css_angle(std::string_view text) {
  NumberScanner scan(text);
  double value;
  if (!scan.number(value)) return std::nullopt;
  const std::string_view unit = text.substr(scan.offset());
  if (unit.empty() && value == 0) return 0.0;
  if (const auto degrees = degrees_per_angle_unit(unit)) return value * *degrees;
  return std::nullopt;
}

std::optional<double> css_number(std::string_view text) {
  NumberScanner scan(text);
  double value;
  // at_end() refuses anything after the number, so "2px" is no scale factor. read_transform_origin
  // also uses this for a percentage once its sign is cut off.
  if (!scan.number(value) || !scan.at_end()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Matrix> read_css_transform(std::string_view text, const Relative& relative) {
  text = trimmed(text);
  Matrix m;
  if (equal_ignoring_case(text, "none")) return m;
  if (text.empty()) return std::nullopt;
  const auto css_length = [&](std::string_view t) -> std::optional<double> {
    NumberScanner scan(t);
    double value;
    if (!scan.number(value)) return std::nullopt;
    if (scan.at_end()) return value == 0 ? std::optional<double>(0) : std::nullopt;
    if (t.substr(scan.offset()) == "%") return std::nullopt;  // needs the reference box
    return read_length(t, Axis::other, relative);
  };
  while (!text.empty()) {
    const std::size_t open = text.find('('), close = text.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
      return std::nullopt;
    const std::string_view name = text.substr(0, open);
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    text = trimmed(text.substr(close + 1));
    double v[6];
    std::size_t n = 0;
    const auto is = [&](std::string_view wanted) { return equal_ignoring_case(name, wanted); };
    Matrix t;
    if (is("matrix")) {
      if (!css_arguments(inside, v, 6, n, css_number) || n != 6) return std::nullopt;
      t = {v[0], v[1], v[2], v[3], v[4], v[5]};
    } else if (is("translate") || is("translatex") || is("translatey")) {
      if (!css_arguments(inside, v, is("translate") ? 2 : 1, n, css_length)) return std::nullopt;
      t = is("translatey") ? Matrix::translate(0, v[0])
                           : Matrix::translate(v[0], n == 2 ? v[1] : 0);
    } else if (is("scale") || is("scalex") || is("scaley")) {
      if (!css_arguments(inside, v, is("scale") ? 2 : 1, n, css_number)) return std::nullopt;
      t = is("scalex")   ? Matrix::scale(v[0], 1)
          : is("scaley") ? Matrix::scale(1, v[0])
                         : Matrix::scale(v[0], n == 2 ? v[1] : v[0]);
    } else if (is("rotate")) {
      if (!css_arguments(inside, v, 1, n, css_angle)) return std::nullopt;
      t = Matrix::rotate(v[0]);
    } else if (is("skew") || is("skewx") || is("skewy")) {
      if (!css_arguments(inside, v, is("skew") ? 2 : 1, n, css_angle)) return std::nullopt;
      t = is("skewy") ? Matrix::skew_y(v[0])
                      : Matrix{1,
                               n == 2 ? portable::tan(v[1] * 3.14159265358979323846 / 180) : 0,
                               portable::tan(v[0] * 3.14159265358979323846 / 180),
                               1,
                               0,
                               0};
    } else {
      return std::nullopt;
    }
    m = m * t;
  }
  return m;
}

std::optional<Origin> read_transform_origin(std::string_view text, const Relative& relative) {
  // Words that are not given stay empty, and the defaults below depend on that.
  std::string_view words[3];
  std::size_t n = 0;
  text = trimmed(text);
  while (!text.empty()) {
    if (n == 3) return std::nullopt;
    std::size_t end = 0;
    while (end < text.size() && !is_svg_space(text[end])) ++end;
    words[n++] = text.substr(0, end);
    text = trimmed(text.substr(end));
  }
  if (n == 0) return std::nullopt;
  const auto is = [](std::string_view w, std::string_view k) { return equal_ignoring_case(w, k); };
  const auto vertical = [&](std::string_view w) { return is(w, "top") || is(w, "bottom"); };
  const auto horizontal = [&](std::string_view w) { return is(w, "left") || is(w, "right"); };
  // A pair of keywords may come in either order ("top left"), a keyword and a length may not; a
  // single vertical keyword stands for y.
  const auto keyword = [&](std::string_view w) {
    return vertical(w) || horizontal(w) || is(w, "center");
  };
  // After this step words[0] is x and words[1] is y. "top left" becomes "left", "top", and a lone
  // "top" moves to the second place, leaving the first empty. "top 10px" is not swapped, so "top"
  // is then refused as an x coordinate.
  if ((n >= 2 && keyword(words[0]) && keyword(words[1]) &&
       (vertical(words[0]) || horizontal(words[1]))) ||
      (n == 1 && vertical(words[0])))
    std::swap(words[0], words[1]);
  // With one word exactly one of the two places is empty, and it becomes the centre: "left" is
  // read as "left center", "top" as "center top".
  if (n == 1 && words[1].empty()) words[1] = "center";
  if (n == 1 && words[0].empty()) words[0] = "center";
  // One coordinate: a keyword of its own axis, center, a length or a percentage.
  const auto coordinate = [&](std::string_view w, bool x, double& fraction, double& offset) {
    if (is(w, "center")) return fraction = 0.5, true;
    if (is(w, x ? "left" : "top")) return fraction = 0, true;
    if (is(w, x ? "right" : "bottom")) return fraction = 1, true;
    // A keyword of the other axis ends here, as in "left right", where the swap leaves "left"
    // standing for y.
    if (vertical(w) || horizontal(w)) return false;
    // A percentage is kept as a fraction, 25% as 0.25, because the reference box is not known
    // here. It must be caught before read_length, which would turn it into a length.
    if (w.ends_with("%")) {
      const auto value = css_number(w.substr(0, w.size() - 1));
      if (value) fraction = *value / 100;
      return value.has_value();
    }
    const auto value = read_length(w, Axis::other, relative);
    if (value) offset = *value;
    return value.has_value();
  };
  Origin origin;
  if (!coordinate(words[0], true, origin.x_fraction, origin.x_offset) ||
      !coordinate(words[1], false, origin.y_fraction, origin.y_offset))
    return std::nullopt;
  // The z offset does not change the result, but one that is no length still refuses the whole
  // value.
  if (n == 3 && !read_length(words[2], Axis::other, relative)) return std::nullopt;
  return origin;
}

std::optional<ViewBox> read_view_box(std::string_view text) {
  double v[4];
  std::size_t n;
  // The count is tested before v[2] and v[3], which are filled only when all four numbers were
  // read. Writing !(x > 0) refuses NaN as well, and view_box_matrix divides by both sizes.
  if (!read_number_list(text, v, 4, n) || n != 4 || !(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
  return ViewBox{v[0], v[1], v[2], v[3]};
}

std::optional<AspectRatio> read_aspect_ratio(std::string_view text) {
  text = trimmed(text);
  AspectRatio ratio;
  const std::size_t space = text.find_first_of(" \t\r\n");
  const std::string_view align = text.substr(0, space);
  const std::string_view rest =
      space == std::string_view::npos ? std::string_view{} : trimmed(text.substr(space));
  if (align == "none") {
    ratio.none = true;
  } else {
    // The length is tested first so that the fixed positions exist. "xMidYMax" splits into "Mid"
    // and "Max", giving 0.5 and 1.
    if (align.size() != 8 || align[0] != 'x' || align[4] != 'Y') return std::nullopt;
    const auto place = [](std::string_view word) -> std::optional<double> {
      if (word == "Min") return 0.0;
      if (word == "Mid") return 0.5;
      if (word == "Max") return 1.0;
      return std::nullopt;
    };
    const auto x = place(align.substr(1, 3)), y = place(align.substr(5, 3));
    if (!x || !y) return std::nullopt;
    ratio.align_x = *x;
    ratio.align_y = *y;
  }
  // "slice" is accepted after "none" too, but view_box_matrix does not look at it then.
  if (rest == "slice")
    ratio.slice = true;
  else if (!rest.empty() && rest != "meet")
    return std::nullopt;
  return ratio;
}

Matrix view_box_matrix(const ViewBox& box, const AspectRatio& ratio, double x, double y,
                       double width, double height) {
  double sx = width / box.width, sy = height / box.height;
  // One scale for both axes keeps the proportions: the smaller fits the whole box in, the larger
  // covers the viewport. A 100 x 50 box in 200 x 200 has scales 2 and 4, so meet takes 2 and slice
  // 4.
  if (!ratio.none) sx = sy = ratio.slice ? std::max(sx, sy) : std::min(sx, sy);
  // Subtracting the scaled origin puts the box's own corner, not the drawing's (0, 0), at (x, y).
  double tx = x - box.x * sx, ty = y - box.y * sy;
  if (!ratio.none) {
    // The space left over is shared out by the alignment. In the example above meet leaves 200 -
    // 50 * 2 = 100 in height, so yMid adds 50; slice leaves 200 - 100 * 4 = -200 in width, so xMid
    // adds -100 and the overhang is equal on both sides.
    tx += (width - box.width * sx) * ratio.align_x;
    ty += (height - box.height * sy) * ratio.align_y;
  }
  return {sx, 0, 0, sy, tx, ty};
}

}  // namespace vexsvg
