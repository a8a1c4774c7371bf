// libFuzzer target for the SVG reader: any bytes parsed as XML (entities checked first), walked
// as SVG, and the figures fitted into shapes; also as path data, transform and style sheet
// alone. Nothing may crash, and every shape made must keep the bank's bounds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "g80/bank.h"
#include "svg/attribute_values.h"
#include "svg/path_data.h"
#include "svg/shape_fit.h"
#include "svg/style_sheet.h"
#include "svg/svg_reader.h"
#include "svg/xml_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vexsvg::read_path_data(text);
  vexsvg::read_transform(text);
  std::vector<std::string> problems;
  vexsvg::StyleSheet sheet;
  sheet.add(text, problems);

  const vexsvg::XmlSource xml = vexsvg::parse_xml(std::span<const std::uint8_t>(data, size));
  if (!xml.document) return 0;
  const vexsvg::SvgRead read = vexsvg::read_svg(xml.document.get(), "fuzz.svg");
  if (read.figures.empty()) return 0;
  std::vector<std::size_t> all;
  for (std::size_t i = 0; i < read.figures.size(); ++i) all.push_back(i);
  const vexsvg::Shapes shapes = vexsvg::make_shapes(read.figures, {all}, vexsvg::Placing{});
  for (const vexsvg::MadeShape& shape : shapes.shapes) {
    if (shape.points.empty() || shape.points.size() > g80::max_points) __builtin_trap();
    for (const auto& point : shape.points)
      if (point[2] < 0 || point[2] > g80::max_colour) __builtin_trap();
  }
  return 0;
}
