// The sheet as a PNG picture: the same grid drawn into an RGB buffer with a small line routine
// and the platform's 8x8 font, then encoded by libpng.
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "font.h"
#include "sheet_layout.h"
#include "sheet_writers.h"

namespace vexsheet {

namespace {

struct Canvas {
  int width, height;
  std::vector<unsigned char> rgb;

  void pixel(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    unsigned char* at = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    at[0] = c.red;
    at[1] = c.green;
    at[2] = c.blue;
  }

  // Both end points included; a dashed line is on for dash_on pixels, then off for dash_off.
  void line(int x0, int y0, int x1, int y1, Rgb c, bool dashed) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int error = dx + dy, n = 0;; ++n) {
      if (!dashed || n % (dash_on + dash_off) < dash_on) pixel(x0, y0, c);
      if (x0 == x1 && y0 == y1) return;
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x0 += sx;
      }
      if (twice <= dx) {
        error += dx;
        y0 += sy;
      }
    }
  }

  void frame(int x0, int y0, int x1, int y1, Rgb c) {
    line(x0, y0, x1, y0, c, false);
    line(x1, y0, x1, y1, c, false);
    line(x1, y1, x0, y1, c, false);
    line(x0, y1, x0, y0, c, false);
  }

  // The ring of pixels at distance r (rounded) around the centre.
  void ring(int cx, int cy, int r, Rgb c) {
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x)
        if (std::lround(std::sqrt(x * x + y * y)) == r) pixel(cx + x, cy + y, c);
  }

  void text(int x, int y, const std::string& s, Rgb c) {
    for (std::size_t k = 0; k < s.size(); ++k) {
      const platform::Glyph& g = platform::glyph(static_cast<unsigned char>(s[k]));
      for (int row = 0; row < text_height; ++row)
        for (int col = 0; col < 8; ++col)
          if (g[row] & (0x80 >> col)) pixel(x + 8 * static_cast<int>(k) + col, y + row, c);
    }
  }
};

int round_to_pixel(double v) { return static_cast<int>(std::lround(v)); }

void draw_cell(Canvas& canvas, int index) {
  const Cell& cell = cells[index];
  const Placement p = place(index);
  canvas.frame(p.left, p.top, p.left + cell_width - 1, p.top + cell_height - 1, frame_ink);
  canvas.text(p.left + label_x, p.top + label_y, cell.label, ink);
  canvas.text(p.left + label_x, p.top + count_y, count_text(cell), ink);
  const std::string warning = warning_text(cell);
  canvas.text(p.left + cell_width - label_x - 8 * static_cast<int>(warning.size()), p.top + count_y,
              warning, warning_ink);
  // Moves first, so that a line over the same pixels shows whole.
  for (const bool beam : {false, true})
    for (const Step& s : cell.steps)
      if (s.beam == beam)
        canvas.line(round_to_pixel(p.x(s.x0)), round_to_pixel(p.y(s.y0)), round_to_pixel(p.x(s.x1)),
                    round_to_pixel(p.y(s.y1)), beam ? ink : move_ink, !beam);
  const int sx = round_to_pixel(p.x(cell.start.x)), sy = round_to_pixel(p.y(cell.start.y));
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x) canvas.pixel(sx + x, sy + y, start_ink);
  for (const Point& m : cell.marks)
    canvas.ring(round_to_pixel(p.x(m.x)), round_to_pixel(p.y(m.y)), mark_radius, warning_ink);
}

}  // namespace

void write_png(vexdraw::SaveFile& save, const std::string& title) {
  Canvas canvas{sheet_width(), sheet_height(), {}};
  for (int i = 0; i < canvas.width * canvas.height; ++i)
    canvas.rgb.insert(canvas.rgb.end(), {paper.red, paper.green, paper.blue});
  canvas.text(label_x, label_y, title, ink);
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) draw_cell(canvas, i);

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(canvas.width);
  image.height = static_cast<png_uint_32>(canvas.height);
  image.format = PNG_FORMAT_RGB;
  if (png_image_write_to_stdio(&image, save.file, 0, canvas.rgb.data(), 0, nullptr) == 0)
    save.ok = false;
  png_image_free(&image);
}

}  // namespace vexsheet
