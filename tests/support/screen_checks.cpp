// Checks of the headless framebuffer for the scenario tests.
#include "tests/support/screen_checks.h"

#include <algorithm>
#include <string>

#include "platform/font.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"

namespace support {

// Reads the headless framebuffer back for the tests. Text is checked in two ways: shows_text draws
// the expected text and compares the pixels, background included, while shows_glyphs compares the
// screen with the font's bits and draws nothing.
int pixel(int px, int py) { return platform::framebuffer().at(px, py); }

std::vector<int> screen_pixels() {
  std::vector<int> pixels;
  for (int y = 0; y < platform::screen_height; ++y)
    for (int x = 0; x < platform::screen_width; ++x) pixels.push_back(pixel(x, y));
  return pixels;
}

// Call it twice with the arguments swapped to compare two screens: ink in either one blanks the
// row in both, so the same rows drop out. `other` must be at least as long as `pixels`.
std::vector<int> without_console_rows(std::vector<int> pixels, const std::vector<int>& other) {
  constexpr int console_ink = 15, cell_height = 8;
  const auto row_size = static_cast<std::size_t>(platform::screen_width * cell_height);
  for (std::size_t begin = 0; begin + row_size <= pixels.size(); begin += row_size) {
    const auto end = begin + row_size;
    bool ink = false;
    for (std::size_t k = begin; k < end; ++k)
      ink = ink || pixels[k] == console_ink || other[k] == console_ink;
    if (ink) std::fill(pixels.begin() + begin, pixels.begin() + end, -1);
  }
  return pixels;
}

int count_colour(int x0, int y0, int x1, int y1, int colour) {
  int n = 0;
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) n += pixel(px, py) == colour;
  return n;
}

bool shows_text(int tx, int ty, std::string_view text, int colour) {
  auto& screen = platform::framebuffer();
  // The expected text is drawn over the very place under test, so the screen is copied first and
  // put back before returning.
  const auto saved = screen.pixels;
  // Three characters at tx 10 end at column 33; text running past the right edge is compared only
  // up to the last column.
  const int x1 = std::min(tx + 8 * static_cast<int>(text.size()) - 1, platform::screen_width - 1);
  platform::setfillstyle(platform::SOLID_FILL, 0);
  platform::bar(tx, ty, x1, ty + 7);
  const int saved_colour = platform::getcolor();
  platform::setcolor(colour);
  platform::outtextxy(tx, ty, std::string(text).c_str());
  platform::setcolor(saved_colour);
  bool same = true;
  for (int py = ty; py <= ty + 7; ++py)
    for (int px = tx; px <= x1; ++px)
      same = same && screen.at(px, py) == saved[py * platform::screen_width + px];
  screen.pixels = saved;
  return same;
}

bool shows_glyphs(int x, int y, std::string_view text, int colour) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const platform::Glyph& g = platform::glyph(static_cast<unsigned char>(text[k]));
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        // The top bit of a glyph row is its leftmost pixel.
        const bool ink = (g[row] & (0x80 >> col)) != 0;
        const int px = x + 8 * static_cast<int>(k) + col;
        // Fails both ways: ink missing the colour, or the colour where the glyph has no ink.
        if ((platform::framebuffer().at(px, y + row) == colour) != ink) return false;
      }
    }
  }
  return true;
}

bool shows_glyphs_somewhere(std::string_view text, int colour) {
  const int width = 8 * static_cast<int>(text.size());
  // The bounds keep every cell on the screen, so text wider than the screen is never found.
  for (int y = 0; y + 8 <= platform::screen_height; ++y) {
    for (int x = 0; x + width <= platform::screen_width; ++x) {
      if (shows_glyphs(x, y, text, colour)) return true;
    }
  }
  return false;
}

}  // namespace support
