// The editor's command table: every key and mouse action with its line of the '?' list, and
// the key dispatch that reads it.
#include "editor/keys.h"

#include "beam/screen_look.h"
#include "editor/animation_keys.h"
#include "editor/editor_settings.h"
#include "editor/encoder.h"
#include "editor/globals.h"
#include "editor/history_keys.h"
#include "editor/key_help.h"
#include "editor/origin.h"
#include "editor/point_keys.h"
#include "editor/preview.h"
#include "editor/rom_export.h"
#include "editor/screen.h"
#include "editor/shape_file.h"
#include "editor/shape_table.h"
#include "editor/store.h"
#include "platform/command_table.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program.h"

namespace vexdraw {

using namespace platform;

namespace {

// Key codes are read here and turned into editor actions through two constant tables, one for
// extended keys and one for characters. Point and history keys get the first chance, and the
// tables see only what those decline. Most actions change the globals and then redraw, while
// turning only plots the preview again. No action reports an edit to the undo history, which finds
// changes by comparing banks.
constexpr int16 last_shape = shape_count - 1;

void erase_all() {
  clear_all();
  redraw();
}

// Stops at one point, so the start point survives; remove_point() can go down to 0.
void erase_point() {
  if (last_vector[current] > 1) --last_vector[current];
  redraw();
}

void delete_shape() {
  reset_shape();
  redraw();
}

void quit() {
  closegraph();
  exit_program(1);
}

// A step of 10 in 1024 units is about 3.5 degrees; turning left from 0 gives -10.
void turn_right() {
  rotation = static_cast<int16>(rotation + 10);
  plot();
}

void turn_left() {
  rotation = static_cast<int16>(rotation - 10);
  plot();
}

void previous_shape() {
  if (current > 0) --current;
  follow_shown_shape();
  redraw();
}

void next_shape() {
  if (current < last_shape) ++current;
  follow_shown_shape();
  redraw();
}

void grid_up() {
  if (grid < 4) ++grid;
  redraw();
}

void grid_down() {
  if (grid > 1) --grid;
  redraw();
}

void remove_point() {
  if (last_vector[current] > 0) --last_vector[current];
  redraw();
}

void paste_shape() {
  paste();
  redraw();
}

void set_origin() {
  origin();
  redraw();
}

void toggle_hidden() {
  hidden = static_cast<int16>(hidden == 0);
  redraw();
}

void toggle_all() {
  all = static_cast<int16>(all == 0);
  redraw();
}

// The beam look on or off; the light shown goes either way, so the next preview shows the look
// now chosen and the screen keeps what it had.
void toggle_beam_look() {
  beam_look = !beam_look;
  beam::clear_screen_light();
}

// The shape shown stays on the screen until the next redraw.
void quiet_reset() { reset_shape(); }

// Shape 0, turned by `rotation`, into the next shape, which becomes current.
void turned_copy() {
  // The shape to copy from and the one to paste into are both chosen through `current`, so it is
  // set to 0 for copy() and then to the target. From shape 4 the target is 5; from the last shape,
  // 77, it is 77 itself.
  const int16 remembered = current;
  current = 0;
  copy();
  current = remembered < last_shape ? static_cast<int16>(remembered + 1) : last_shape;
  paste();
  export_();
  trans();
  redraw();
}

using platform::Command;
using platform::no_key;

// Every command of the editor's two configurations, in the order of the '?' list. A row with no
// line is named in the line of the row before it; a row of one configuration names it.
constexpr Command command_rows[] = {
    {"Mouse", "left drag", "left drag      in the box: a line point, from the last point"},
    {"Mouse", "right drag", "right drag     in the box: a move point"},
    {"Mouse", "left button", "left button    right of the box: the colour under the pointer"},
    {"Mouse", "Ctrl+left",
     "Ctrl+left      in the box: drag the nearest point (a click selects it)"},
    {"Mouse", "Shift+left",
     "Shift+left     on a vector: insert a line point (Shift+right: a move)"},
    {"Mouse", "Ctrl+right", "Ctrl+right     on a point: delete it (never the start point)"},
    {"Mouse", "Ctrl+left", "Ctrl+left      right of the box: that colour to the selected point"},
    {"Keys", "F1", "F1 / F2        load / save the bank (a name typed on the console)", scan::F1,
     true, load_shape},
    {"Keys", "F2", "", scan::F2, true, save_shapes},
    {"Keys", "F3", "F3 / F4        previous / next shape", scan::F3, true, previous_shape},
    {"Keys", "F4", "", scan::F4, true, next_shape},
    {"Keys", "F5", "F5 / F6        grid - / grid +", scan::F5, true, grid_down},
    {"Keys", "F6", "", scan::F6, true, grid_up},
    {"Keys", "F7", "F7             erase the last point, keeping the start point", scan::F7, true,
     erase_point},
    {"Keys", "Delete", "Delete         remove the last point", scan::Delete, true, remove_point},
    {"Keys", "F8", "F8             delete the shape", scan::F8, true, delete_shape},
    {"Keys", "F10", "F10            erase all shapes", scan::F10, true, erase_all},
    {"Keys", "Left", "Left / Right   turn the preview by 10", scan::Left, true, turn_left},
    {"Keys", "Right", "", scan::Right, true, turn_right},
    {"Keys", "space", "space          test G-80: encode the shape and preview it", ' ', false,
     export_},
    {"Keys", "b", "b              the beam look on/off: space shows the preview's beam light", 'b',
     false, toggle_beam_look},
    {"Keys", "e", "e              export the shape's G-80 bytes to a file", 'e', false,
     write_shape},
    {"Keys", "t", "t              the shape's records as a table (Page Down / Page Up)", 't', false,
     show_shape_table},
    {"Keys", "c", "c / p          copy / paste the shape", 'c', false, copy},
    {"Keys", "p", "", 'p', false, paste_shape},
    {"Keys", "o", "o              set the origin", 'o', false, set_origin},
    {"Keys", "h", "h / a          un/hide moves / all moves", 'h', false, toggle_hidden},
    {"Keys", "a", "", 'a', false, toggle_all},
    {"Keys", ".", ".              reset the shape (the screen keeps it until a redraw)", '.', false,
     quiet_reset},
    {"Keys", "@", "@              shape 0, turned, into the next shape", '@', false, turned_copy,
     "vexdraw"},
    {"Keys", "Tab", "Tab            select the next point of the shape", '\t', false,
     select_next_point},
    {"Keys", "Shift+Tab", "Shift+Tab      select the previous point", scan::ShiftTab, true,
     select_previous_point},
    {"Keys", "n", "n              type the selected point's x, y and colour", 'n', false,
     retype_point},
    {"Keys", "Ctrl+Z", "Ctrl+Z         undo", ctrl('z'), false, undo_key},
    {"Keys", "Ctrl+Y", "Ctrl+Y         redo (also Ctrl+Shift+Z)", ctrl('y'), false, redo_key},
    {"Keys", "Ctrl+S", "Ctrl+S         save the bank to its file in the title (none: as F2)",
     ctrl('s'), false, save_in_place},
    {"Keys", "m", "m / k          make a new animation (its name typed) / the next animation", 'm',
     false, new_animation},
    {"Keys", "k", "", 'k', false, next_animation},
    {"Keys", "M", "M              rename the current animation (typed)", 'M', false,
     rename_animation},
    {"Keys", "f", "f              the shape as a frame after the current frame", 'f', false,
     add_frame},
    {"Keys", "u", "u              remove the current frame", 'u', false, remove_frame},
    {"Keys", "[", "[ / ]          previous / next frame (its shape is shown)", '[', false,
     previous_frame},
    {"Keys", "]", "", ']', false, next_frame},
    {"Keys", "{", "{ / }          move the current frame one place back / on", '{', false,
     move_frame_back},
    {"Keys", "}", "", '}', false, move_frame_on},
    {"Keys", "d", "d              type the current frame's duration in ticks (1 to 255)", 'd',
     false, set_frame_duration},
    {"Keys", "r", "r / l          type the animation's rate (1 to 120) / mode", 'r', false,
     set_animation_rate},
    {"Keys", "l", "", 'l', false, set_animation_mode},
    {"Keys", "?", "?              this list; any key closes it", '?', false, show_key_help},
    {"Keys", "F9", "F9             quit at once, without asking", scan::F9, true, quit},
    {"Desktop", "vexdraw FILE", "vexdraw FILE   load FILE at start-up, as F1 does", no_key, false,
     nullptr, "vexdraw"},
    {"Desktop", "vexdraw16 FILE", "vexdraw16 FILE load FILE at start-up, as F1 does", no_key, false,
     nullptr, "vexdraw16"},
    {"Desktop", "drop a file", "drop a file    load it as F1 does"},
    {"Desktop", "drop an .svg", "drop an .svg   it becomes the current shape, as vexsvg makes it"},
    {"Desktop", "close window", "close window   quit; with a changed bank it asks first:"},
    {"Desktop", "", "               Save changes to NAME? (y/n/Esc)"},
    {"Desktop", "", "               y saves and quits, n quits, Esc goes on editing"},
    {"Desktop", "", "               (before a drop: y saves and loads, n loads)"},
};

}  // namespace

constexpr platform::CommandTable table = {settings::version_16 ? "vexdraw16" : "vexdraw",
                                          command_rows};

const platform::CommandTable& command_table() { return table; }

void dispatch_key() {
  const platform::KeyPress press = platform::read_key_press();
  key = static_cast<int16>(press.code);
  run_command(table, press.code, press.extended);
}

}  // namespace vexdraw
