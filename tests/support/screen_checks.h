// Checks of what the window programs leave on the headless framebuffer: pixels, colour counts
// and text.
#pragma once
#include <string_view>
#include <vector>

namespace support {

int pixel(int px, int py);
// Pixels of `colour` in the rectangle from (x0, y0) to (x1, y1), both corners included.
int count_colour(int x0, int y0, int x1, int y1, int colour);

// True when the 8x8 text drawn at (tx, ty) in `colour` is exactly what the screen shows there
// (the cells behind it being black apart from the text).
bool shows_text(int tx, int ty, std::string_view text, int colour);
// True when the 8x8 cells from (x, y) show `text` in `colour`: every glyph pixel in that colour
// and no other pixel of the cells (other colours may lie behind the text).
bool shows_glyphs(int x, int y, std::string_view text, int colour);

// True when shows_glyphs(x, y, text, colour) holds somewhere on the screen.
bool shows_glyphs_somewhere(std::string_view text, int colour);

// The whole screen, row by row, one colour a pixel.
std::vector<int> screen_pixels();
// `pixels` (a screen_pixels()) with every 8-pixel text row blanked that holds console ink on the
// graphics screen (15) in it or in `other`: two screens that differ only in where console text
// went compare equal.
std::vector<int> without_console_rows(std::vector<int> pixels, const std::vector<int>& other);

}  // namespace support
