// The drawing operations and their state: colour, fill colour, write mode, current position and
// the result of the last graphics set-up. Everything is clipped to the 640x480 screen.
#include "platform/graphics.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/font.h"
#include "platform/framebuffer.h"
#include "platform/line_walk.h"
#include "platform/platform_state.h"
#include "platform/xor_picture.h"

namespace platform {
namespace {

// Turns drawing calls into colour indices in the framebuffer, using one drawing state that the
// setters change and the drawing functions read. Lines and outlines go through draw_line, which
// follows the write mode and reports XOR lines to the picture tracker; bars go through fill, and
// pixels and text through plot in copy mode. Each of these paths marks the screen dirty so that
// the backend presents it. Colours are stored as given and cut to four bits only when something is
// drawn.
struct DrawingState {
  int color = 15;
  int fill_color = 15;
  int write_mode = COPY_PUT;
  int x = 0, y = 0;
};

DrawingState state;
int last_result = grOk;

struct ErrorMessage {
  int code;
  const char* text;
};
constexpr ErrorMessage error_messages[] = {
    {grOk, "No error"},
    {grNotDetected, "No graphics display available"},
};

// Colour indices wrap to the screen's four bit planes, as the card kept only those bits.
std::uint8_t plane_bits(int color) { return static_cast<std::uint8_t>(color & 0x0F); }

bool on_screen(int x, int y) { return x >= 0 && x < screen_width && y >= 0 && y < screen_height; }

void plot(int x, int y, std::uint8_t color, int mode) {
  // Clipping is done per pixel, so callers may pass any coordinates and the index below stays
  // inside the array.
  if (!on_screen(x, y)) return;
  auto& pixel = framebuffer().pixels[y * screen_width + x];
  // XOR with the same colour twice restores the pixel: 9 ^ 14 is 7, and 7 ^ 14 is 9 again.
  pixel = mode == XOR_PUT ? static_cast<std::uint8_t>(pixel ^ color) : color;
}

// Bresenham's line, both end points included, every pixel visited once.
void draw_line(int x1, int y1, int x2, int y2) {
  const std::uint8_t color = plane_bits(state.color);
  walk_line(x1, y1, x2, y2, [&](int x, int y) { plot(x, y, color, state.write_mode); });
  // Must come before the backend call below: a backend that presents only a dirty screen would
  // otherwise skip the frame this line completes.
  mark_screen_dirty();
  if (state.write_mode == XOR_PUT && note_xor_line(x1, y1, x2, y2, color)) {
    backend().xor_picture_complete();
  }
}

void fill(int x1, int y1, int x2, int y2, std::uint8_t color) {
  // Sorts the corners, then clips them: x from 3 to -5 becomes 0..3. A bar wholly off the screen
  // ends up with left > right or top > bottom, and the loops do nothing.
  const int left = std::max(std::min(x1, x2), 0),
            right = std::min(std::max(x1, x2), screen_width - 1);
  const int top = std::max(std::min(y1, y2), 0),
            bottom = std::min(std::max(y1, y2), screen_height - 1);
  auto& pixels = framebuffer().pixels;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) pixels[y * screen_width + x] = color;
  }
  mark_screen_dirty();
}

std::uint8_t component(int value) {
  // Multiplies before dividing to keep precision: 20 gives 5100 / 63 = 80, and 64 is clamped to 63
  // and gives 255.
  return static_cast<std::uint8_t>(std::clamp(value, 0, 63) * 255 / 63);
}

}  // namespace

void initgraph(int* driver, int* /*mode*/, const char* /*path*/) {
  if (!backend().display_available()) {
    last_result = grNotDetected;
    // The failure reaches the caller through the driver variable as well as graphresult(); the
    // screen and the drawing state stay as they were.
    if (driver != nullptr) *driver = grNotDetected;
    return;
  }
  switch_screen(true);
  state = DrawingState{};
  reset_xor_picture();
  last_result = grOk;
}

int graphresult() {
  const int result = last_result;
  // Reading uses the result up, so a caller that needs it twice must keep its own copy.
  last_result = grOk;
  return result;
}

const char* grapherrormsg(int code) {
  for (const auto& message : error_messages) {
    if (message.code == code) return message.text;
  }
  return "Unknown graphics error";
}

void closegraph() { switch_screen(false); }
void restorecrtmode() { switch_screen(false); }

void setcolor(int color) { state.color = color; }
int getcolor() { return state.color; }
void setwritemode(int mode) {
  // Any value other than XOR_PUT counts as copy mode, and the tracker hears only of real changes.
  const int chosen = mode == XOR_PUT ? XOR_PUT : COPY_PUT;
  if (chosen != state.write_mode) xor_mode_changed(chosen == XOR_PUT);
  state.write_mode = chosen;
}

void moveto(int x, int y) {
  state.x = x;
  state.y = y;
}
void moverel(int dx, int dy) { moveto(state.x + dx, state.y + dy); }
void lineto(int x, int y) {
  // Draws first, because the line starts at the position that moveto then overwrites.
  draw_line(state.x, state.y, x, y);
  moveto(x, y);
}
void linerel(int dx, int dy) { lineto(state.x + dx, state.y + dy); }
int getx() { return state.x; }
int gety() { return state.y; }

void line(int x1, int y1, int x2, int y2) { draw_line(x1, y1, x2, y2); }

// Four sides that share no pixel, so that an outline drawn twice in XOR mode leaves no corner.
void rectangle(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  draw_line(left, top, right, top);
  // A flat rectangle is a single line; drawing the bottom as well would erase it in XOR mode.
  if (bottom == top) return;
  draw_line(left, bottom, right, bottom);
  // Without a row in between, the sides would run backwards over finished corners: top 5 and
  // bottom 6 would give a side from 6 to 5.
  if (bottom - top < 2) return;
  draw_line(left, top + 1, left, bottom - 1);
  if (right != left) draw_line(right, top + 1, right, bottom - 1);
}

// Only the solid pattern exists on this screen: every pattern fills in the fill colour.
void setfillstyle(int /*pattern*/, int color) { state.fill_color = color; }
void bar(int x1, int y1, int x2, int y2) { fill(x1, y1, x2, y2, plane_bits(state.fill_color)); }

void putpixel(int x, int y, int color) {
  plot(x, y, plane_bits(color), COPY_PUT);
  mark_screen_dirty();
}

int getpixel(int x, int y) { return on_screen(x, y) ? framebuffer().at(x, y) : 0; }

void outtextxy(int x, int y, const char* text) {
  const std::uint8_t color = plane_bits(state.color);
  for (; *text != '\0'; ++text, x += 8) {
    const Glyph& rows = glyph(static_cast<unsigned char>(*text));
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        // Bit 0x80 is column 0. Clear bits are skipped, so the background shows through between
        // the strokes.
        if (rows[row] & (0x80 >> column)) plot(x + column, y + row, color, COPY_PUT);
      }
    }
  }
  mark_screen_dirty();
}

void setrgbpalette(int entry, int red, int green, int blue) {
  // Entries outside the 16-colour palette are ignored, which keeps the index below in range.
  if (entry < 0 || entry > 15) return;
  framebuffer().palette[entry] = {component(red), component(green), component(blue)};
  mark_screen_dirty();
}

// Restores the starting state without touching the screen, which initgraph clears as well.
void reset_graphics() {
  state = DrawingState{};
  reset_xor_picture();
  last_result = grOk;
}

}  // namespace platform
