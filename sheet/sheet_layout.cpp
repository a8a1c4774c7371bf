// The grid's geometry and the scaling of each cell.
#include "sheet/sheet_layout.h"

#include <algorithm>

namespace vexsheet {

int columns() { return std::clamp(static_cast<int>(cells.size()), 1, most_columns); }

int rows() { return (static_cast<int>(cells.size()) + columns() - 1) / columns(); }

int sheet_width(const std::string& title) {
  const int title_width = 2 * label_x + 8 * static_cast<int>(title.size());
  return std::max(columns() * cell_width, title_width);
}

int sheet_height() { return title_height + rows() * cell_height; }

// The shape's extent, at least a pixel each way, scaled to the area's width or height and
// centred in it.
Placement place(int index) {
  const Cell& cell = cells[index];
  Placement p{};
  p.left = index % columns() * cell_width;
  p.top = title_height + index / columns() * cell_height;
  const int width = std::max(cell.max_x - cell.min_x, 1);
  const int height = std::max(cell.max_y - cell.min_y, 1);
  p.scale =
      std::min(static_cast<double>(area_width) / width, static_cast<double>(area_height) / height);
  const double mid_x = (cell.min_x + cell.max_x) / 2.0;
  const double mid_y = (cell.min_y + cell.max_y) / 2.0;
  p.origin_x = p.left + area_x + area_width / 2.0 - mid_x * p.scale;
  p.origin_y = p.top + area_y + area_height / 2.0 - mid_y * p.scale;
  return p;
}

std::string count_text(const Cell& cell) {
  return std::to_string(cell.records) + (cell.records == 1 ? " record" : " records");
}

std::string warning_text(const Cell& cell) {
  return cell.marks.empty() ? std::string() : "! " + std::to_string(cell.marks.size());
}

}  // namespace vexsheet
