// The extended-key and character tables, walked in order; one match at most.
#include "editor/keys.h"

#include <span>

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

// Stops at shape 0 rather than wrapping round, and redraws even when nothing moved.
void previous_shape() {
  if (current > 0) --current;
  redraw();
}

void next_shape() {
  if (current < last_shape) ++current;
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

struct KeyAction {
  int code;
  void (*action)();
};

constexpr KeyAction extended_table[] = {
    {scan::F10, erase_all},       {scan::F7, erase_point},
    {scan::F8, delete_shape},     {scan::F9, quit},
    {scan::Right, turn_right},    {scan::Left, turn_left},
    {scan::F1, load_shape},       {scan::F2, save_shapes},
    {scan::F3, previous_shape},   {scan::F4, next_shape},
    {scan::F6, grid_up},          {scan::F5, grid_down},
    {scan::Delete, remove_point},
};

// The '@' entry has to stay last, because character_keys leaves it out by shortening the table by
// one.
constexpr KeyAction character_table[] = {
    {' ', export_},
    {'e', write_shape},
    {'c', copy},
    {'p', paste_shape},
    {'o', set_origin},
    {'h', toggle_hidden},
    {'a', toggle_all},
    {'.', quiet_reset},
    {'?', show_key_help},
    {ctrl('s'), save_in_place},
    {'t', show_shape_table},
    {'@', turned_copy},
};

// The 1.6 configuration has no turned copy: its table ends before the at-sign.
static_assert(std::size(character_table) > 0 &&
              character_table[std::size(character_table) - 1].code == '@');
constexpr std::span<const KeyAction> character_keys =
    std::span(character_table)
        .first(std::size(character_table) - (settings::has_turned_copy ? 0 : 1));

// The first matching entry runs and ends the walk; a code without an entry does nothing.
void run_from(std::span<const KeyAction> table, int code) {
  for (const KeyAction& entry : table) {
    if (entry.code == code) {
      entry.action();
      return;
    }
  }
}

}  // namespace

void dispatch_key() {
  key = static_cast<int16>(getch());
  // A 0 announces an extended key whose scan code follows, so a second read is needed to take the
  // whole key. The flag passed to run_point_key() tells the two kinds apart, as a scan code may
  // equal a character's code.
  if (key == 0) {
    key = static_cast<int16>(getch());
    if (!run_point_key(key, true)) run_from(extended_table, key);
  } else if (!run_history_key(key) && !run_point_key(key, false)) {
    run_from(character_keys, key);
  }
}

}  // namespace vexdraw
