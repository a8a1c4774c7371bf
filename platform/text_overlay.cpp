// The overlay box: a copy of the screen memory is kept while the box is shown and put back after
// the key that closes it.
#include "platform/text_overlay.h"

#include <algorithm>
#include <memory>

#include "platform/font.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"

namespace platform {
namespace {

constexpr int line_height = 10;  // the 8x8 font and two rows of space
constexpr int margin = 12;       // between the frame and the text
constexpr int fill_colour = 0, frame_colour = 15, heading_colour = 14, text_colour = 15;

void fill(int x0, int y0, int x1, int y1, std::uint8_t colour) {
  for (int y = y0; y <= y1; ++y) {
    std::fill_n(&screen_memory.pixels[y * screen_width + x0], x1 - x0 + 1, colour);
  }
}

void frame(int x0, int y0, int x1, int y1, std::uint8_t colour) {
  fill(x0, y0, x1, y0, colour);
  fill(x0, y1, x1, y1, colour);
  fill(x0, y0, x0, y1, colour);
  fill(x1, y0, x1, y1, colour);
}

// The glyphs' ink only, from (x, y), up to column `right_edge`.
void put_text(int x, int y, std::string_view text, std::uint8_t colour, int right_edge) {
  for (const char c : text) {
    if (x + 7 > right_edge) return;
    const Glyph& rows = glyph(static_cast<unsigned char>(c));
    for (int gy = 0; gy < 8; ++gy) {
      for (int gx = 0; gx < 8; ++gx) {
        if (rows[gy] & (0x80 >> gx))
          screen_memory.pixels[(y + gy) * screen_width + x + gx] = colour;
      }
    }
    x += 8;
  }
}

}  // namespace

void show_overlay(std::span<const OverlayLine> lines) {
  const auto kept = std::make_unique<Framebuffer>(framebuffer());  // console text painted first
  std::size_t longest = 0;
  for (const OverlayLine& line : lines) longest = std::max(longest, line.text.size());
  const int most_lines = (screen_height - 2 * margin - 2) / line_height;
  const int shown = std::min(static_cast<int>(lines.size()), most_lines);
  const int width = std::min(static_cast<int>(longest) * 8 + 2 * margin + 2, screen_width);
  const int height = shown * line_height + 2 * margin + 2;
  const int x0 = (screen_width - width) / 2, y0 = (screen_height - height) / 2;
  const int x1 = x0 + width - 1, y1 = y0 + height - 1;
  fill(x0, y0, x1, y1, fill_colour);
  frame(x0, y0, x1, y1, frame_colour);
  for (int k = 0; k < shown; ++k) {
    const OverlayLine& line = lines[static_cast<std::size_t>(k)];
    put_text(x0 + 1 + margin, y0 + 1 + margin + k * line_height, line.text,
             line.heading ? heading_colour : text_colour, x1 - 1);
  }
  mark_screen_dirty();
  wait_for_any_key();
  screen_memory = *kept;
  mark_screen_dirty();
}

}  // namespace platform
