// Painting the editor screen from the global state.
#include "editor/screen.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "beam/screen_look.h"
#include "editor/editor_settings.h"
#include "editor/globals.h"
#include "editor/selection.h"
#include "mousey/mousey.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/program.h"

namespace vexdraw {

using namespace platform;
using namespace mousey;

namespace {

// Paints the screen from the globals in layers: redraw has draw_box wipe everything and lay down
// the box, grid, labels and swatches, then adds the status values and the shape. The graphics pen
// links the points: draw_point starts where the previous call stopped and must leave the pen on
// its own point. install_vga has to succeed before any of this.
constexpr const char* legend[] = {
    "a= all moves",   "h= un/hide moves", "o= set origin", "c= copy",      "p= paste",
    "F1= load file",  "F2= save file",    "F3= sprite -",  "F4= sprite +", "F5= grid -",
    "F6= grid +",     "F7= erase",        "F8= delete",    "F9= quit",     "F10= erase ALL",
    "SPC= test G-80", "e= export G-80",
};

constexpr const char* title_lines[] = {"Marvane Editor", settings::version_line, "vex toolkit"};

constexpr int box_colour = 8;
constexpr int legend_colour = 7;
constexpr int title_colour = 4;
constexpr int count_colour = 5;
constexpr int move_colour = 15;
constexpr int move_line_colour = 14;
constexpr int status_colour = 1;
constexpr int mark_colour = 15;
constexpr int mark_half_size = 3;

void dot_grid() {
  // The spacing is 2^grid: grid 3 gives 8 pixels, 57 rows of 56 dots, the last at (440, 448).
  const double s = std::pow(2.0, grid);
  for (int i = 0; i < 456.0 / s; ++i)
    for (int j = 0; j < 448.0 / s; ++j)
      putpixel(static_cast<int>(s * j), static_cast<int>(s * i), box_colour);
}

void swatches() {
  for (int i = 1; i <= 15; ++i) {
    setfillstyle(SOLID_FILL, i);
    // A bar includes its last row, so each swatch covers the bottom row of the one above.
    bar(470, 20 * i, 490, 20 * i + 20);
  }
}

void draw_point(const int16* point) {
  const int px = point[0], py = point[1], c = point[2];
  if (c > 0) {
    setcolor(c);
    lineto(px, py);
  } else {
    setcolor(move_colour);
    // A value of 1 shows the marks, despite the name; `all` matters only then.
    if (hidden == 1) {
      if (all == 1) {
        setcolor(move_line_colour);
        lineto(px, py);
      } else {
        moveto(px, py);
      }
      setcolor(move_colour);
      mark_move(px, py);
    }
  }
  // Needed where a move drew nothing, and after mark_move, whose last stroke ends at (px + 2, py -
  // 2).
  moveto(px, py);
}

}  // namespace

void mark_move(int px, int py) {
  lineto(px - 2, py - 2);
  lineto(px + 2, py + 2);
  lineto(px, py);
  lineto(px - 2, py + 2);
  lineto(px + 2, py - 2);
}

void clear_status(int y, int height) {
  setfillstyle(SOLID_FILL, 0);
  bar(status_x, y, 639, y + height);
}

void show_text(int tx, int ty, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  // Text too long for `message` is cut, and each call overwrites the previous text.
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  outtextxy(tx, ty, message);
}

void install_vga() {
  g_driver = VGA;
  g_mode = VGAHI;
  initgraph(&g_driver, &g_mode, "");
  g_error = graphresult();
  if (g_error < 0) {
    console_printf("initgraph error: %s.\n", grapherrormsg(g_error));
    exit_program(1);
  }
}

void draw_box() {
  mHide();
  setfillstyle(SOLID_FILL, 0);
  bar(0, 0, 639, 479);
  setcolor(box_colour);
  rectangle(0, 8, 448, 456);
  dot_grid();
  setcolor(box_colour);
  // The axes cross at (224, 232), the middle of the box.
  line(1, 232, 448, 232);
  line(224, 8, 224, 456);
  labels();
  swatches();
  mShow();
}

void labels() {
  setcolor(legend_colour);
  int ly = 120;
  for (const char* text : legend) {
    // Passed through "%s" so that a percent sign in a legend text would not be read as a format.
    show_text(status_x, ly, "%s", text);
    ly += 16;
  }
  outtextxy(10, 470, filename);
  setcolor(title_colour);
  int ty = 420;
  for (const char* text : title_lines) {
    outtextxy(470, ty, text);
    ty += 16;
  }
}

void show_vcount() {
  // Text is drawn without a background, so going from 10 to 9 would otherwise leave old digits
  // showing.
  clear_status(64, 8);
  setcolor(count_colour);
  show_text(status_x, 64, "vectors= %d", last_vector[current]);
  show_text(status_x, 48, "sprite=%d", current);
  clear_status(colour_line_y, 8);
  setcolor(color);
  show_text(status_x, colour_line_y, "color= %d", color);
}

void messages(int16 sx, int16 sy, int16 gauge) {
  setcolor(status_colour);
  clear_status(0, 56);
  show_text(status_x, 16, "x=%3d y=%3d", sx, sy);
  show_text(status_x, 32, "length=%d", gauge);
  show_text(status_x, 48, "sprite=%d", current);
}

void mark_selection() {
  const int k = selected_point();
  if (k < 0) return;
  const int16* point = vectorlist[current][k];
  const int colour = getcolor();
  setcolor(mark_colour);
  rectangle(point[0] - mark_half_size, point[1] - mark_half_size, point[0] + mark_half_size,
            point[1] + mark_half_size);
  setcolor(colour);
}

void redraw() {
  beam::clear_screen_light();  // the beam's light goes with the drawing it lit
  draw_box();
  show_vcount();
  setcolor(0);
  moveto(vectorlist[current][0][0], vectorlist[current][0][1]);
  for (int i = 0; i < last_vector[current]; ++i) draw_point(vectorlist[current][i]);
  mark_selection();
}

}  // namespace vexdraw
