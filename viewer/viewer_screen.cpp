// The viewer's screen: the drawing frame with its grid and axes, the palette, the key legend, the
// file-name line and the title lines.
#include <array>

#include "platform/graphics.h"
#include "viewer/state.h"
#include "viewer/viewer.h"

namespace vexview {

namespace {

struct PaletteEntry {
  int entry, red, green, blue;
};
constexpr std::array<PaletteEntry, 3> palette = {{{1, 0, 20, 0}, {2, 0, 30, 0}, {8, 64, 64, 0}}};
constexpr std::size_t palette_entries = settings::third_palette_entry ? 3 : 2;

constexpr int grid_lines = 23;  // 23 x 23 dots, 20 pixels apart
constexpr int legend_x = 500, legend_y = 200, legend_spacing = 16;
constexpr int title_x = 470, title_y = 400, title_spacing = 16;
// The file-name line sits below the drawing frame, where no status fill reaches it, right of
// where the trace lines land on the console (40 columns at most), and where the longest name
// ("File: " and 19 characters) still fits on the screen.
constexpr int file_name_x = 432, file_name_y = 464;

void grid() {
  for (int r = 0; r < grid_lines; ++r)
    for (int c = 0; c < grid_lines; ++c) platform::putpixel(20 * c, 20 * r + 10, 1);
}

}  // namespace

void draw_box() {
  if (settings::draw_box_clears_screen) {
    platform::setfillstyle(platform::SOLID_FILL, 0);
    platform::bar(0, 0, 639, 479);
  }
  platform::setcolor(1);
  platform::rectangle(0, 10, 440, 450);
  grid();
  for (std::size_t k = 0; k < palette_entries; ++k) {
    platform::setrgbpalette(palette[k].entry, palette[k].red, palette[k].green, palette[k].blue);
  }
  platform::setcolor(2);
  platform::line(220, 11, 220, 449);
  platform::line(1, 230, 439, 230);
  if (settings::draw_box_calls_labels) labels();
}

void labels() {
  if (settings::legend_colour != settings::keep_colour) platform::setcolor(settings::legend_colour);
  int y = legend_y;
  for (const char* text : settings::legend) {
    platform::outtextxy(legend_x, y, text);
    y += legend_spacing;
  }
  if (settings::has_file_name_line) platform::outtextxy(file_name_x, file_name_y, filename);
  platform::setcolor(settings::title_colour);
  platform::outtextxy(title_x, title_y, "Marvane Viewer");
  platform::outtextxy(title_x, title_y + title_spacing, settings::version_line);
  platform::outtextxy(title_x, title_y + 2 * title_spacing, settings::contact_line);
}

}  // namespace vexview
