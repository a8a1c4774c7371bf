// The viewer's record table. A record that is not a vector (angle high byte 4 or more) is shown
// with that warning; where this build's walk skips it, its end flag does not end the table, as it
// does not end the drawing. A move that ends the walk is marked too.
#include "viewer/record_table_view.h"

#include <cstdio>
#include <span>

#include "g80/record_rule.h"
#include "g80/record_table.h"
#include "g80/record_walk.h"
#include "platform/text_overlay.h"
#include "viewer/state.h"

namespace vexview {

namespace {

constexpr std::uint8_t first_invalid_high_byte = 4;

std::string warning_of(const std::uint8_t* record, const g80::Motion& motion) {
  std::string warning;
  if (record[3] >= first_invalid_high_byte) {
    warning = g80::not_a_vector_warning;
    if (settings::skip_invalid_records) warning += ": end flag ignored";
  } else if (motion.ends && !motion.beam_on) {
    warning = g80::move_ends_warning;
  }
  return warning;
}

}  // namespace

std::vector<std::string> record_table_rows() {
  std::vector<std::string> rows;
  g80::walk_records(vectorlist, address, [&rows](const std::uint8_t* record) {
    const g80::Motion motion =
        g80::record_motion(record, 0, zoom, settings::pi, settings::skip_invalid_records);
    const g80::Record bytes = {record[0], record[1], record[2], record[3]};
    rows.push_back(
        g80::record_row(static_cast<int>(rows.size()), bytes, warning_of(record, motion)));
    return motion.skipped || !motion.ends;
  });
  return rows;
}

void show_record_table() {
  const std::vector<std::string> rows = record_table_rows();
  char title[80];
  std::snprintf(title, sizeof title, "%s: %zu records at 0x%.4x (%d), as the walk takes them",
                settings::v010 ? "vexview10" : "vexview", rows.size(),
                static_cast<unsigned>(address), address);
  const platform::OverlayLine heading[] = {{title, true}, {""}, {g80::record_table_heads, true}};
  std::vector<platform::OverlayLine> lines;
  for (const std::string& row : rows) lines.push_back({row});
  if (rows.empty()) lines.push_back({"(no records: the address is at the image's end)"});
  platform::show_paged_overlay(heading, lines);
}

}  // namespace vexview
