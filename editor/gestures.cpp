// The drawing gestures: a rubber band from the shape's last point follows the snapped pointer
// while the button is held; the release appends one point.
#include "editor/gestures.h"

#include "editor/gesture_math.h"
#include "editor/globals.h"
#include "editor/screen.h"
#include "editor/store.h"
#include "mousey/mousey.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/xor_picture.h"

namespace vexdraw {

using namespace platform;
using namespace mousey;

namespace {

constexpr int move_mark_colour = 15;
constexpr unsigned band_delay_ms = 30;

struct Anchor {
  int16 x, y;
};

// The last point of the current shape. A shape without points has no last point: the band
// then starts at the pointer itself, and the new point becomes the shape's point 0.
Anchor anchor() {
  const int n = last_vector[current];
  if (n == 0) return {x, y};
  return {vectorlist[current][n - 1][0], vectorlist[current][n - 1][1]};
}

// Runs while the button state stays `held`, drawing the band in XOR mode and keeping the
// length gauge and its warning up to date; returns the anchor of the last repetition.
Anchor rubber_band(int16 held, int band_colour) {
  Anchor a{};
  while (b == held) {
    poll_gesture();
    a = anchor();
    length = length_gauge(a.x, a.y, x, y);
    if (length > longest_vector) {
      setcolor(warning_colour);
      outtextxy(status_x, warning_y, "TOO LONG!");
    } else {
      setcolor(band_colour);
      clear_status(warning_y, 16);
    }
    setwritemode(XOR_PUT);
    xor_picture_lines(1);  // the band is whole once drawn: shown at once, before the wait
    line(a.x, a.y, x, y);
    delay(band_delay_ms);
    line(a.x, a.y, x, y);
  }
  oldx = x;
  oldy = y;
  setwritemode(COPY_PUT);
  return a;
}

// A full shape takes no more points: the release only says so in the warning line.
bool refuse_when_full() {
  if (last_vector[current] < max_points) return false;
  clear_status(warning_y, 16);
  setcolor(warning_colour);
  outtextxy(status_x, warning_y, "SHAPE FULL!");
  return true;
}

}  // namespace

void poll_gesture() {
  rodent = mPos();
  x = snap_column(rodent->column, grid);
  y = snap_row(rodent->row, grid);
  b = rodent->buttonStatus;
  if (x != oldx || y != oldy)
    messages(static_cast<int16>(x - 218), static_cast<int16>(238 - y), length);
}

void left_gesture() {
  mHide();
  const Anchor a = rubber_band(1, color);
  if (!refuse_when_full()) {
    line(a.x, a.y, x, y);
    append_point(x, y, color);
  }
  show_vcount();
  mShow();
}

void right_gesture() {
  mHide();
  rubber_band(2, move_mark_colour);
  if (!refuse_when_full()) {
    append_point(x, y, 0);
    moveto(x, y);
    mark_move(x, y);
  }
  show_vcount();
  mShow();
}

void colour_pick() {
  mHide();
  color = static_cast<int16>(getpixel(x, y));
  mShow();
  clear_status(colour_line_y, 8);
  setcolor(color);
  show_text(status_x, colour_line_y, "color= %d", color);
}

}  // namespace vexdraw
