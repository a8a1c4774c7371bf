// Building the cells: the records of each shape walked by the record drawing rule.
#include "sheet/sheet_cells.h"

#include <algorithm>
#include <cstdio>

#include "g80/record.h"
#include "g80/record_rule.h"
#include "g80/record_walk.h"
#include "g80/shape_records.h"
#include "g80/shape_starts.h"

namespace vexsheet {

// Both builders empty and refill this one list, and the layout, the legend and the writers read
// it, so it must be filled before a sheet is measured or drawn. The pen passes from record to
// record through chain, which also widens the extent that place later scales by.
std::vector<Cell> cells;

namespace {

void take_position(Cell& cell, int x, int y) {
  cell.min_x = std::min(cell.min_x, x);
  cell.max_x = std::max(cell.max_x, x);
  cell.min_y = std::min(cell.min_y, y);
  cell.max_y = std::max(cell.max_y, y);
}

Cell started_cell(std::string label, Point start) {
  Cell cell;
  cell.label = std::move(label);
  cell.start = start;
  // The extent begins at the start point, not at zero, so a shape far from the origin isn't shrunk
  // to make room for (0, 0).
  cell.min_x = cell.max_x = start.x;
  cell.min_y = cell.max_y = start.y;
  return cell;
}

// One record by the drawing rule at rotation 0 and zoom 1, from the pen's position; false when
// the shape ends after it.
bool chain(Cell& cell, Point& pen, const std::uint8_t* record) {
  ++cell.records;
  const g80::Motion m = g80::record_motion(record, 0, 1.0f);
  // A skipped record is counted but leaves the pen still, and doesn't end the shape even if its
  // end flag is set.
  if (m.skipped) return true;
  const Point to{pen.x + m.step_x(), pen.y + m.step_y()};
  cell.steps.push_back({pen.x, pen.y, to.x, to.y, m.beam_on, g80::decode_flags(record[0]).colour});
  take_position(cell, to.x, to.y);
  pen = to;
  return !m.ends;
}

}  // namespace

void bank_cells(const g80::Bank& bank) {
  cells.clear();
  for (int s = 0; s < g80::shape_count; ++s) {
    const g80::ShapeRecords list = g80::shape_records(bank, s);
    if (list.count == 0) continue;
    const std::vector<g80::WrappedVector> wrapped = g80::wrapped_vectors(bank, s);
    auto next_wrap = wrapped.begin();
    Point pen{bank.points[s][0][0], bank.points[s][0][1]};
    Cell cell = started_cell("shape " + std::to_string(s), pen);
    for (int k = 1; k <= list.count; ++k) {
      // Marked before chain moves the pen, so the ring sits where the wrapped vector begins. The
      // iterator advances only on a match, which relies on rising point order.
      if (next_wrap != wrapped.end() && next_wrap->point == k) {
        cell.marks.push_back(pen);
        ++next_wrap;
      }
      if (!chain(cell, pen, list.records[k - 1].data())) break;
    }
    cells.push_back(std::move(cell));
  }
}

std::size_t rom_cells(std::span<const std::uint8_t> image, std::span<const std::size_t> starts) {
  cells.clear();
  std::size_t records = 0;
  for (const std::size_t start : starts) {
    if (cells.size() == most_cells) break;
    char label[24];
    std::snprintf(label, sizeof label, "0x%.4zX", start);
    Point pen{0, 0};
    Cell cell = started_cell(label, pen);
    g80::walk_records(image, static_cast<std::ptrdiff_t>(start), [&](const std::uint8_t* record) {
      const g80::RecordFields fields = g80::decode_record(record);
      if (!fields.vector || fields.length == 0) cell.marks.push_back(pen);
      return chain(cell, pen, record);
    });
    records += static_cast<std::size_t>(cell.records);
    // The cell that crosses the bound is dropped whole: after 65530 records, a shape of 10 makes
    // 65540 and ends the loop without a cell.
    if (records > most_records) break;
    cells.push_back(std::move(cell));
  }
  return starts.size() - cells.size();
}

std::vector<std::size_t> shape_starts(std::span<const std::uint8_t> image) {
  return g80::shape_start_list(image);
}

}  // namespace vexsheet
