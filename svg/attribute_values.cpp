// SVG's grammars for lengths, transform lists, view boxes and preserveAspectRatio.
#include "svg/attribute_values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "svg/number_scanner.h"

namespace vexsvg {

namespace {

struct Unit {
  std::string_view name;
  double pixels;
};
constexpr Unit units[] = {{"px", 1},         {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4},
                          {"pt", 96 / 72.0}, {"pc", 16}, {"em", 16},        {"ex", 8}};

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_svg_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_svg_space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<double> read_length(std::string_view text, Axis axis, const Viewport& viewport) {
  text = trimmed(text);
  NumberScanner scan(text);
  double value;
  if (!scan.number(value)) return std::nullopt;
  const std::string_view unit = text.substr(scan.offset());
  if (unit.empty()) return value;
  if (unit == "%") {
    const double size =
        axis == Axis::x ? viewport.width
        : axis == Axis::y
            ? viewport.height
            : std::sqrt((viewport.width * viewport.width + viewport.height * viewport.height) / 2);
    return value * size / 100;
  }
  for (const Unit& u : units)
    if (unit == u.name) return value * u.pixels;
  return std::nullopt;
}

std::optional<Matrix> read_transform(std::string_view text) {
  NumberScanner scan(text);
  Matrix m;
  scan.skip_separator();
  while (!scan.at_end()) {
    const std::size_t from = scan.offset();
    while (!scan.at_end() && std::isalpha(static_cast<unsigned char>(scan.peek()))) scan.advance();
    const std::string_view name = text.substr(from, scan.offset() - from);
    scan.skip_space();
    if (scan.peek() != '(') return std::nullopt;
    scan.advance();
    double v[6];
    std::size_t n = 0;
    scan.skip_space();
    while (scan.peek() != ')') {
      if (n == 6 || !scan.number(v[n])) return std::nullopt;
      ++n;
      scan.skip_separator();
    }
    scan.advance();
    Matrix t;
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
    m = m * t;
    scan.skip_separator();
  }
  return m;
}

std::optional<ViewBox> read_view_box(std::string_view text) {
  double v[4];
  std::size_t n;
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
  if (rest == "slice")
    ratio.slice = true;
  else if (!rest.empty() && rest != "meet")
    return std::nullopt;
  return ratio;
}

Matrix view_box_matrix(const ViewBox& box, const AspectRatio& ratio, double x, double y,
                       double width, double height) {
  double sx = width / box.width, sy = height / box.height;
  if (!ratio.none) sx = sy = ratio.slice ? std::max(sx, sy) : std::min(sx, sy);
  double tx = x - box.x * sx, ty = y - box.y * sy;
  if (!ratio.none) {
    tx += (width - box.width * sx) * ratio.align_x;
    ty += (height - box.height * sy) * ratio.align_y;
  }
  return {sx, 0, 0, sy, tx, ty};
}

}  // namespace vexsvg
