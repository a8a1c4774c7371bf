// Picking, moving, inserting, deleting and recolouring points with the mouse. Each gesture runs
// until its button is let go and changes the bank only then, so that it is one undo step.
#include "editor/point_gestures.h"

#include <algorithm>
#include <cstring>

#include "editor/gesture_math.h"
#include "editor/gestures.h"
#include "editor/globals.h"
#include "editor/mouse.h"
#include "editor/point_geometry.h"
#include "editor/screen.h"
#include "editor/selection.h"
#include "mousey/mousey.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/shift_state.h"

namespace vexdraw {

using namespace platform;
using namespace mousey;

namespace {

constexpr int move_band_colour = 15;  // a move's band, as the right gesture draws it
constexpr unsigned band_delay_ms = 30;
constexpr int16 insert_on_move_colour = 1;

struct Place {
  int16 x, y;
  bool operator==(const Place&) const = default;
};

// One poll inside a gesture, the position lines following every change of position.
void poll_snapped() {
  poll_gesture();
  oldx = x;
  oldy = y;
}

// Polls until the button state is no longer `held`: x and y end where the button was let go.
void until_released(int16 held) {
  while (b == held) poll_snapped();
}

// The band of the vector that ends at point k, in its line's colour (a move's in white).
int band_colour(int k) {
  const int colour = vectorlist[current][k][2];
  return colour > 0 ? colour : move_band_colour;
}

// The bands from point k's neighbours to `to`, drawn or (drawn again) erased in XOR mode.
void neighbour_bands(int k, Place to) {
  const int16(*points)[3] = vectorlist[current];
  if (k > 0) {
    setcolor(band_colour(k));
    line(points[k - 1][0], points[k - 1][1], to.x, to.y);
  }
  if (k + 1 < last_vector[current]) {
    setcolor(band_colour(k + 1));
    line(to.x, to.y, points[k + 1][0], points[k + 1][1]);
  }
}

// The longer of the gauges of point k's two vectors with the point at `to`.
int16 longest_gauge(int k, Place to) {
  const int16(*points)[3] = vectorlist[current];
  int16 longest = 0;
  if (k > 0) longest = length_gauge(points[k - 1][0], points[k - 1][1], to.x, to.y);
  if (k + 1 < last_vector[current])
    longest = std::max(longest, length_gauge(to.x, to.y, points[k + 1][0], points[k + 1][1]));
  return longest;
}

void show_length_warning() {
  if (length > longest_vector) {
    setcolor(warning_colour);
    outtextxy(status_x, warning_y, "TOO LONG!");
  } else {
    clear_status(warning_y, 16);
  }
}

// Ctrl + left press in the box: the point nearest to where a left gesture would put a point
// follows the snapped pointer until the release. Released where it was pressed, the point only
// becomes the selected one and stays where it was, on the grid or not.
void pick_and_move() {
  const Place pressed{snap_column(x, grid), snap_row(y, grid)};
  const int k = nearest_point(vectorlist[current], last_vector[current], pressed.x, pressed.y,
                              click_reach(grid));
  if (k < 0) {
    until_released(1);
    return;
  }
  select_point(k);
  const Place was{vectorlist[current][k][0], vectorlist[current][k][1]};
  Place to = was;
  mHide();
  while (b == 1) {
    poll_snapped();
    to = Place{x, y} == pressed ? was : Place{x, y};
    length = longest_gauge(k, to);
    show_length_warning();
    // Where it was, the shape on the screen shows the point already: no band.
    if (to == was) {
      setwritemode(COPY_PUT);
      delay(band_delay_ms);
      continue;
    }
    setwritemode(XOR_PUT);
    neighbour_bands(k, to);
    delay(band_delay_ms);
    neighbour_bands(k, to);
  }
  setwritemode(COPY_PUT);
  vectorlist[current][k][0] = to.x;
  vectorlist[current][k][1] = to.y;
  redraw();
  mShow();
}

// Shift + click in the box: a point where a left gesture would put one, inserted into the nearest
// vector between its two points.
void insert_point(int16 held) {
  until_released(held);
  const int n = last_vector[current];
  const int k = nearest_vector(vectorlist[current], n, x, y, click_reach(grid));
  if (k < 0) return;
  if (n >= max_points) {
    clear_status(warning_y, 16);
    setcolor(warning_colour);
    outtextxy(status_x, warning_y, "SHAPE FULL!");
    return;
  }
  int16(*points)[3] = vectorlist[current];
  const int16 line_colour = points[k][2] > 0 ? points[k][2] : insert_on_move_colour;
  std::memmove(points[k + 1], points[k], sizeof points[0] * (n - k));
  points[k][0] = x;
  points[k][1] = y;
  points[k][2] = held == 1 ? line_colour : 0;
  last_vector[current] = static_cast<int16>(n + 1);
  select_point(k);
  redraw();
}

// Ctrl + right click in the box: the point nearest to the click removed, the points after it
// closing up. The start point stays.
void delete_point() {
  until_released(2);
  const int n = last_vector[current];
  const int k = nearest_point(vectorlist[current], n, x, y, click_reach(grid));
  if (k <= 0) return;
  int16(*points)[3] = vectorlist[current];
  std::memmove(points[k], points[k + 1], sizeof points[0] * (n - k - 1));
  last_vector[current] = static_cast<int16>(n - 1);
  redraw();
}

// Ctrl + left click right of the box: the selected point takes the colour that the colour pick
// would choose there (0 makes it a move point); the drawing colour stays.
void recolour_selected() {
  mHide();
  const int16 picked = static_cast<int16>(getpixel(x, y));
  mShow();
  debounce();
  const int k = selected_point();
  if (k < 0) return;
  vectorlist[current][k][2] = picked;
  redraw();
}

}  // namespace

bool point_gesture() {
  const int held = press_shift_state();
  const bool ctrl = (held & shift_flag::ctrl) != 0;
  const bool shifted = (held & shift_flag::shift) != 0;
  if ((!ctrl && !shifted) || (b != 1 && b != 2)) return false;
  if (x >= drawing_area_width) {
    if (!ctrl || b != 1) return false;
    recolour_selected();
  } else if (ctrl) {
    if (b == 1)
      pick_and_move();
    else
      delete_point();
  } else {
    insert_point(b);
  }
  return true;
}

}  // namespace vexdraw
