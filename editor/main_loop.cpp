// Start-up and the busy loop of passes: poll the mouse, show the position, dispatch a waiting
// key, run a point gesture, a drawing gesture or the colour pick, then bring the selection up to
// date and note a change of the bank for undo and the title.
#include "editor/main_loop.h"

#include <string>

#include "editor/animation_keys.h"
#include "editor/bank_document.h"
#include "editor/drawing_drop.h"
#include "editor/editor_title.h"
#include "editor/gestures.h"
#include "editor/keys.h"
#include "editor/mouse.h"
#include "editor/point_gestures.h"
#include "editor/screen.h"
#include "editor/selection.h"
#include "editor/shape_file.h"
#include "editor/store.h"
#include "editor/window_requests.h"
#include "files/drawing_name.h"
#include "mousey/mousey.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program.h"

namespace vexdraw {

using namespace platform;
using namespace mousey;

namespace {

std::string& start_file() {
  static std::string name;
  return name;
}

}  // namespace

void pass() {
  take_window_requests();
  rodent = mPos();
  x = rodent->column;
  y = rodent->row;
  b = rodent->buttonStatus;
  if (x != oldx || y != oldy)
    messages(static_cast<int16>(x - 218), static_cast<int16>(238 - y), length);
  oldx = x;
  oldy = y;
  if (kbhit()) dispatch_key();
  if (!point_gesture()) {
    if (b == 1) {
      if (x < drawing_area_width)
        left_gesture();
      else
        colour_pick();
    }
    if (b == 2 && x < drawing_area_width) right_gesture();
  }
  follow_selection();
  record_change();
  update_title();
}

void set_start_file(std::string_view name) { start_file() = name; }

void program_main() {
  reset_globals();
  clear_all();
  zoom = 1.0f;
  grid = 3;
  init_mouse();
  install_vga();
  draw_box();
  color = 1;
  current = 0;
  show_vcount();
  hidden = 0;
  all = 0;
  install_pointer();
  open_document();
  forget_animation_position();
  start_window_requests();
  // A drawing named at start-up is taken in as a dropped one: the current shape of the fresh,
  // unnamed bank, as one undo step. Any other file loads as F1 loads it, before the history.
  const bool drawing = files::is_drawing_name(start_file());
  if (!start_file().empty() && !drawing) load_start_file(start_file().c_str());
  start_history();
  if (drawing) take_in_drawing(start_file().c_str());
  mShow();
  for (;;) pass();
}

}  // namespace vexdraw
