// The default conversion of one drawing, through the same reading, walk and fitting as vexsvg's
// own run, and the text of its report.
#include "svg/drawing_shape.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "files/whole_file.h"
#include "svg/pixels_text.h"
#include "svg/shape_fit.h"
#include "svg/svg_reader.h"
#include "svg/xml_source.h"

namespace vexsvg {

namespace {

constexpr std::size_t most_svg_bytes = 16 << 20;

// The result has no warnings, so this serves only the refusals made before read_svg has returned
// any, and running out of memory.
DrawingShape refused(std::string why) {
  DrawingShape shape;
  shape.failure = std::move(why);
  return shape;
}

DrawingShape convert(const char* name) {
  const files::WholeFile input = files::read_whole(name, most_svg_bytes, files::Kinds::plain_only);
  if (!input.read()) return refused(std::string(name) + ": " + std::strerror(input.error));
  if (input.longer)
    return refused(std::string(name) +
                   ": larger than 16 MiB, more than an SVG drawing for a shape needs; nothing "
                   "converted");
  const XmlSource xml = parse_xml(input.bytes);
  if (!xml.document) return refused(std::string(name) + ": " + xml.problem + "; nothing converted");
  SvgRead read = read_svg(xml.document.get(), name);
  DrawingShape shape;
  // The warnings are taken over before any test of the result. The refusals below therefore fill
  // in `shape.failure` rather than call refused(), which would lose them.
  shape.warnings = std::move(read.warnings);
  if (!read.failure.empty()) {
    shape.failure = read.failure;
    return shape;
  }
  if (read.figures.empty()) {
    shape.failure = std::string(name) +
                    ": draws nothing (no visible stroke or fill of a line, polyline, polygon, "
                    "rect, circle, ellipse or path); nothing converted";
    return shape;
  }
  // One group holding every index makes all figures a single shape: three figures give {0, 1, 2}.
  // That is why only shapes[0] is read below.
  std::vector<std::size_t> every_figure(read.figures.size());
  for (std::size_t i = 0; i < every_figure.size(); ++i) every_figure[i] = i;
  const Shapes made = make_shapes(read.figures, {every_figure}, Placing{});
  if (!made.failure.empty()) {
    shape.failure = std::string(name) + ": " + made.failure;
    return shape;
  }
  shape.points = made.shapes[0].points;
  shape.report = report_lines(0, made.shapes[0]);
  return shape;
}

}  // namespace

// Running out of memory becomes an ordinary failure text; other exceptions pass through to the
// caller.
DrawingShape drawing_shape(const char* name) {
  try {
    return convert(name);
  } catch (const std::bad_alloc&) {
    return refused(std::string("out of memory converting ") + name);
  }
}

std::vector<std::string> report_lines(int shape, const MadeShape& made) {
  std::string colours;
  for (const int c : made.colours) colours += (colours.empty() ? "" : " ") + std::to_string(c);
  char line[200];
  std::snprintf(line, sizeof line, "shape %d: %zu %s, %d %s, colours %s, largest error %s px",
                shape, made.points.size(), made.points.size() == 1 ? "point" : "points", made.moves,
                made.moves == 1 ? "move" : "moves", colours.empty() ? "none" : colours.c_str(),
                pixels_text(made.largest_error).c_str());
  std::vector<std::string> lines = {line};
  if (made.simplified_to > 0) {
    std::snprintf(line, sizeof line,
                  "shape %d: simplified from %d points, to within %s px of the outline", shape,
                  made.points_needed, pixels_text(made.simplified_to).c_str());
    lines.push_back(line);
  }
  return lines;
}

}  // namespace vexsvg
