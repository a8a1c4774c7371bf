// The overlay box: a copy of the screen memory is kept while the box is shown and put back after
// the key that closes it.
#include "platform/text_overlay.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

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

// Where the box lies and how many lines it holds: sized for the longest line and `lines`
// lines, centred on the screen.
struct Box {
  int x0, y0, x1, y1, lines;
};

Box box_for(std::size_t longest, std::size_t lines) {
  const int most_lines = overlay_line_room();
  const int shown = std::min(static_cast<int>(lines), most_lines);
  const int width = std::min(static_cast<int>(longest) * 8 + 2 * margin + 2, screen_width);
  const int height = shown * line_height + 2 * margin + 2;
  const int x0 = (screen_width - width) / 2, y0 = (screen_height - height) / 2;
  return {x0, y0, x0 + width - 1, y0 + height - 1, shown};
}

std::size_t longest_of(std::span<const OverlayLine> lines) {
  std::size_t longest = 0;
  for (const OverlayLine& line : lines) longest = std::max(longest, line.text.size());
  return longest;
}

// The box with `lines` in it, from its top, as many as it holds.
void draw_box(const Box& box, std::span<const OverlayLine> lines) {
  fill(box.x0, box.y0, box.x1, box.y1, fill_colour);
  frame(box.x0, box.y0, box.x1, box.y1, frame_colour);
  const int shown = std::min(static_cast<int>(lines.size()), box.lines);
  for (int k = 0; k < shown; ++k) {
    const OverlayLine& line = lines[static_cast<std::size_t>(k)];
    put_text(box.x0 + 1 + margin, box.y0 + 1 + margin + k * line_height, line.text,
             line.heading ? heading_colour : text_colour, box.x1 - 1);
  }
  mark_screen_dirty();
}

// The last line of a paged box, and the room it takes with page numbers of up to four digits.
constexpr const char* page_line_format =
    "page %zu of %zu: Page Down / Page Up; any other key closes";
constexpr std::size_t page_line_size = std::string_view(page_line_format).size() + 2;

// The scan code of the next key, or -1 for a key that is not an extended one.
int next_scan_code() {
  if (getch() != 0) return -1;
  return getch();
}

}  // namespace

int overlay_line_room() { return (screen_height - 2 * margin - 2) / line_height; }

void show_overlay(std::span<const OverlayLine> lines) {
  const auto kept = std::make_unique<Framebuffer>(framebuffer());  // console text painted first
  draw_box(box_for(longest_of(lines), lines.size()), lines);
  wait_for_any_key();
  screen_memory = *kept;
  mark_screen_dirty();
}

PageLayout page_layout(std::size_t heading, std::size_t rows) {
  const std::size_t room = static_cast<std::size_t>(overlay_line_room());
  const std::size_t box_lines = std::min(room, heading + std::max<std::size_t>(rows, 1));
  const bool paged = box_lines < heading + rows;
  // A paged table keeps its last line for the page line.
  const std::size_t per_page =
      std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(box_lines) -
                                   static_cast<std::ptrdiff_t>(heading) - (paged ? 1 : 0),
                               1);
  const std::size_t pages = std::max<std::size_t>((rows + per_page - 1) / per_page, 1);
  return {per_page, pages, paged};
}

void show_paged_overlay(std::span<const OverlayLine> heading, std::span<const OverlayLine> rows) {
  const auto kept = std::make_unique<Framebuffer>(framebuffer());
  const Box whole = box_for(std::max({longest_of(heading), longest_of(rows), page_line_size}),
                            heading.size() + std::max<std::size_t>(rows.size(), 1));
  const auto [per_page, pages, paged] = page_layout(heading.size(), rows.size());
  std::size_t page = 0;
  for (;;) {
    std::vector<OverlayLine> lines(heading.begin(), heading.end());
    const std::size_t first = page * per_page;
    const std::size_t count = std::min(per_page, rows.size() - std::min(first, rows.size()));
    lines.insert(lines.end(), rows.begin() + static_cast<std::ptrdiff_t>(first),
                 rows.begin() + static_cast<std::ptrdiff_t>(first + count));
    char page_line[80];
    if (paged) {
      std::snprintf(page_line, sizeof page_line, page_line_format, page + 1, pages);
      lines.resize(heading.size() + per_page);
      lines.push_back({page_line, true});
    }
    draw_box(whole, lines);
    const int code = next_scan_code();
    if (code == scan::PageDown) {
      if (page + 1 < pages) ++page;
    } else if (code == scan::PageUp) {
      if (page > 0) --page;
    } else {
      break;
    }
  }
  screen_memory = *kept;
  mark_screen_dirty();
}

}  // namespace platform
