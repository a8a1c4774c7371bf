// The editor's screen: graphics start-up, the drawing box with grid, axes and swatches, the
// legend and title, the lower status lines and the current shape.
#pragma once
#include "editor/globals.h"

namespace vexdraw {

void install_vga();  // 640x480 in 16 colours, or the program ends with status 1
void draw_box();     // everything but the shape and the status values
void labels();       // key legend, file name line, title block
void show_vcount();  // shape number, point count and colour lines
void redraw();       // draw_box, show_vcount, then the current shape and its selected point

// Screen places shared with the gestures and the colour pick.
constexpr int status_x = 500;
constexpr int colour_line_y = 80;
constexpr int warning_y = 96;
constexpr int warning_colour = 4;

// The X on a move point at (px, py), drawn from the pen, which stands there, back to it.
void mark_move(int px, int py);
// The small square on the selected point (selection.h), drawn at the end of a redraw.
void mark_selection();
// Paints the position, length and shape-number lines of the status block.
void messages(int16 sx, int16 sy, int16 gauge);
// Clears one status line (the bar from (500, y) to (639, y + height)).
void clear_status(int y, int height);
// Formats into `message` and draws it at (x, y) in the drawing colour.
void show_text(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));

}  // namespace vexdraw
