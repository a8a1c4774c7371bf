// The origin tool: crosshair lines over the whole drawing area until a left click, then the
// move of every point of the current shape.
#include "editor/origin.h"

#include "editor/gesture_math.h"
#include "editor/gestures.h"
#include "editor/globals.h"
#include "editor/mouse.h"
#include "editor/screen.h"
#include "mousey/mousey.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/xor_picture.h"

namespace vexdraw {

using namespace platform;
using namespace mousey;

namespace {

constexpr int16 originx = start_x;
constexpr int16 originy = start_y;
constexpr int crosshair_end = 450;
constexpr unsigned crosshair_delay_ms = 30;

// Both lines drawn and removed again in XOR mode. The cross-hair is whole with both lines on the
// screen, and only such a frame is shown.
void flash_crosshair(int cx, int cy) {
  setwritemode(XOR_PUT);
  xor_picture_lines(2);
  line(1, cy, crosshair_end, cy);
  delay(crosshair_delay_ms);
  line(cx, 1, cx, crosshair_end);
  line(1, cy, crosshair_end, cy);
  delay(crosshair_delay_ms);
  line(cx, 1, cx, crosshair_end);
}

}  // namespace

void origin() {
  mHide();
  rodent = mPos();
  if (rodent->column >= drawing_area_width) {
    mShow();
    return;
  }
  int16 tx = 0, ty = 0, buttons = 0;
  bool first = true;
  do {
    rodent = mPos();
    const int16 nx = snap_plain(rodent->column, grid);
    const int16 ny = snap_plain(rodent->row, grid);
    buttons = rodent->buttonStatus;
    if (first || nx != tx || ny != ty)
      messages(static_cast<int16>(nx - originx), static_cast<int16>(originy - ny), 0);
    first = false;
    tx = nx;
    ty = ny;
    flash_crosshair(tx, ty);
  } while (buttons != 1);
  debounce();
  const int16 deltax = static_cast<int16>(originx - tx);
  const int16 deltay = static_cast<int16>(originy - ty);
  for (int i = 0; i < last_vector[current]; ++i) {
    vectorlist[current][i][0] = static_cast<int16>(vectorlist[current][i][0] + deltax);
    vectorlist[current][i][1] = static_cast<int16>(vectorlist[current][i][1] + deltay);
  }
  setwritemode(COPY_PUT);
  mShow();
}

}  // namespace vexdraw
