// The rows of the current shape's records and their warnings: a length that wraps (from the
// points, since the wrapped byte no longer shows it), two points that coincide, a last record
// that is a move, and, with the bank's map loaded, a record that vexpack --into keeps as the
// image has it because the encoder writes other bytes; the heading then gives the shape's room.
#include "editor/shape_table.h"

#include <cstdio>
#include <optional>

#include "editor/bank_map.h"
#include "editor/editor_settings.h"
#include "editor/globals.h"
#include "g80/record_table.h"
#include "g80/shape_records.h"
#include "platform/text_overlay.h"

namespace vexdraw {

namespace {

void add_warning(std::string& warnings, std::string_view warning) {
  if (!warnings.empty()) warnings += ", ";
  warnings += warning;
}

}  // namespace

std::string kept_warning(const g80::Record& image) {
  char text[40];
  std::snprintf(text, sizeof text, "kept as %02X %02X %02X %02X", unsigned{image[0]},
                unsigned{image[1]}, unsigned{image[2]}, unsigned{image[3]});
  return text;
}

std::vector<std::string> shape_table_rows() {
  const g80::ShapeRecords records = g80::shape_records(bank, current);
  const std::vector<g80::WrappedVector> wrapped = g80::wrapped_vectors(bank, current);
  const std::vector<std::optional<g80::Record>> kept = kept_image_records(current);
  std::vector<std::string> rows;
  for (int r = 0; r < records.count; ++r) {
    const int k = r + 1;  // the vector from point k - 1 to point k
    std::string warnings;
    for (const g80::WrappedVector& vector : wrapped)
      if (vector.point == k) add_warning(warnings, g80::wrap_warning(vector.pixels));
    if (vectorlist[current][k][0] == vectorlist[current][k - 1][0] &&
        vectorlist[current][k][1] == vectorlist[current][k - 1][1])
      add_warning(warnings, g80::coincide_warning);
    const g80::Record& record = records.records[static_cast<std::size_t>(r)];
    if (r == records.count - 1 && (record[0] & g80::beam_on) == 0)
      add_warning(warnings, g80::move_ends_warning);
    if (const auto& image = kept[static_cast<std::size_t>(r)])
      add_warning(warnings, kept_warning(*image));
    rows.push_back(g80::record_row(r, record, warnings));
  }
  return rows;
}

void show_shape_table() {
  const std::string map_trouble = reread_bank_map();  // as a round of --into may have left it
  const std::vector<std::string> rows = shape_table_rows();
  char title[80];
  std::snprintf(title, sizeof title, "%s: shape %d, %zu records as e writes them",
                settings::version_16 ? "vexdraw16" : "vexdraw", current, rows.size());
  // The shape's room in the image, or why the map is no longer read.
  const std::string room = room_text(current);
  const std::string map_line = !map_trouble.empty()
                                   ? map_trouble.substr(0, map_trouble.find('\n'))
                                   : (room.empty() ? "" : bank_map_name() + ": " + room);
  std::vector<platform::OverlayLine> heading = {{title, true}};
  if (!map_line.empty()) heading.push_back({map_line, true});
  heading.push_back({""});
  heading.push_back({g80::record_table_heads, true});
  std::vector<platform::OverlayLine> lines;
  for (const std::string& row : rows) lines.push_back({row});
  if (rows.empty()) lines.push_back({"(no records: the shape has no vector)"});
  platform::show_paged_overlay(heading, lines);
}

int wrapping_vector_count() { return static_cast<int>(g80::wrapped_vectors(bank, current).size()); }

}  // namespace vexdraw
