// The grid of a sheet: a title band, then cells in rows of up to eight, each with two label
// lines over a drawing area into which its shape is scaled to fit. Shared by the SVG and the PNG
// writer, so that both place everything alike.
#pragma once
#include <string>

#include "sheet/sheet_cells.h"

namespace vexsheet {

constexpr int title_height = 24;
constexpr int cell_width = 160;
constexpr int cell_height = 184;
constexpr int most_columns = 8;
constexpr int text_height = 8;           // the 8x8 font
constexpr int label_x = 8, label_y = 8;  // top-left of the first label line in its cell
constexpr int count_y = 20;              // the second: record count and warning
constexpr int area_x = 8, area_y = 36, area_width = 144, area_height = 140;

int columns();
int rows();
// Wide enough for every column of cells and for the whole title line in the 8x8 font.
int sheet_width(const std::string& title);
int sheet_height();

// Where cell `index` lies on the sheet, and how its pen positions map into its drawing area.
struct Placement {
  int left, top;  // the cell's corner
  double scale;
  double origin_x, origin_y;  // sheet position of pen position (0, 0)
  double x(double pen_x) const { return origin_x + pen_x * scale; }
  double y(double pen_y) const { return origin_y + pen_y * scale; }
};

Placement place(int index);

// The second label line: "12 records" (or "1 record"), and the count of marked records when there
// are any.
std::string count_text(const Cell& cell);
std::string warning_text(const Cell& cell);  // "! 2", or empty

}  // namespace vexsheet
