// The viewer program: start-up (mouse check, graphics, first screen, pointer), the command loop
// with its extended-key and right-button tables, the zoom keys and wheel, the mouse readout and
// the ends.
#include <array>
#include <cstdio>
#include <string>

#include "files/drawing_name.h"
#include "mousey/mousey.h"
#include "platform/console.h"
#include "platform/dropped_files.h"
#include "platform/far_memory.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse_wheel.h"
#include "platform/program.h"
#include "viewer/record_table_view.h"
#include "viewer/state.h"
#include "viewer/viewer.h"
#include "viewer/viewer_key_help.h"
#include "viewer/viewer_title.h"
#include "viewer/zoom.h"

namespace vexview {

namespace {

constexpr int extended_prefix = 0;
constexpr int dot_key = 46;  // "." is a second key for the next shape
constexpr int help_key = '?';
constexpr int table_key = 't';
constexpr int left_button = 1, right_button = 2;
constexpr int pause_ms = 250;

void nothing() {}
void wait_for_key() { platform::wait_for_any_key(); }
void zoom_out_key() {
  zoom_out();
  redraw_view();
}
void zoom_in_key() {
  zoom_in();
  redraw_view();
}

struct KeyAction {
  int code;
  void (*action)();
};

constexpr auto f2_action = settings::f2_waits_for_key ? wait_for_key : nothing;
constexpr auto goto_action = settings::has_address_prompt ? gotoaddr : nothing;

namespace scan = platform::scan;
constexpr std::array<KeyAction, 14> extended_keys = {{
    {scan::F1, load_shape},
    {scan::F2, f2_action},
    {scan::F3, skip_back},
    {scan::F4, skip},
    {scan::F5, zoom_out_key},
    {scan::F6, zoom_in_key},
    {scan::F7, goto_action},
    {scan::F8, goto_action},
    {scan::F9, quit},
    {scan::F10, nothing},
    {scan::Up, address_up},
    {scan::Down, address_down},
    {scan::Right, address_right},
    {scan::Left, address_left},
}};

// The area of the right-button actions: x > 270, y < 179, one row every 12 pixels.
constexpr int action_left = 270, action_bottom = 179, action_row_height = 12;

void flash_load();
void pause() { platform::delay(pause_ms); }
constexpr std::array<void (*)(), 4> right_button_rows = {quit, flash_load, save_font, pause};

// The fill colours of the "Load " flash; 30 is shown on the 16-colour screen as 30 & 15.
constexpr std::array<int, 4> flash_fills = {30, 0, 30, 0};
constexpr int screen_colour(int colour) { return colour & 15; }

void flash_load() {
  mousey::mHide();
  for (const int fill : flash_fills) {
    platform::setfillstyle(platform::SOLID_FILL, screen_colour(fill));
    platform::bar(267, 15, 309, 23);
    platform::setcolor(1);
    platform::outtextxy(269, 16, "Load ");
    platform::delay(pause_ms);
  }
  mousey::mShow();
}

void extended_key(int code) {
  for (const KeyAction& k : extended_keys) {
    if (k.code == code) {
      k.action();
      return;
    }
  }
}

void key() {
  const int code = platform::getch();
  if (code == extended_prefix) {
    extended_key(platform::getch());
  } else if (code == dot_key) {
    skip();
  } else if (code == help_key) {
    show_key_help();
  } else if (code == table_key) {
    show_record_table();
  }
}

// A file dropped on the window: loaded as F1 loads it, drawn from its first shape. A drawing is
// refused and the shape shown stays.
void take_drop() {
  if (const auto path = platform::take_dropped_file()) {
    if (!files::is_drawing_name(*path)) address = 0;
    load_file(path->c_str());
  }
}

// Each notch of the wheel is a press of F6 (away from the user) or F5 (towards).
void wheel() {
  for (int notches = platform::take_wheel_notches(); notches != 0;) {
    if (notches > 0) {
      zoom_in_key();
      --notches;
    } else {
      zoom_out_key();
      ++notches;
    }
  }
}

void readout(int x, int y) {
  platform::setcolor(1);
  platform::setfillstyle(platform::SOLID_FILL, 0);
  platform::bar(499, 15, 639, 25);
  std::snprintf(message, sizeof message, "x=%3d y=%3d", x, y);
  platform::outtextxy(500, 16, message);
}

std::string& start_file() {
  static std::string name;
  return name;
}

void right_button_action(int x, int y) {
  debounce();
  if (x <= action_left || y >= action_bottom) return;
  const std::size_t row = static_cast<std::size_t>(y / action_row_height);
  if (row < right_button_rows.size()) right_button_rows[row]();
}

void pass() {
  take_drop();
  rodent = mousey::mPos();
  const int x = rodent->column, y = rodent->row, b = rodent->buttonStatus;
  if (platform::kbhit()) key();
  wheel();
  if (b == left_button) readout(x, y);
  if (b == right_button) right_button_action(x, y);
  update_title();
}

}  // namespace

void init_mouse() {
  z = mousey::mReset();
  if (z->exists != -1) {
    platform::console_write("Mouse Driver/Mouse not detected. \n [Hit Any Key]");
    platform::wait_for_any_key();
    platform::exit_program(1);
  }
  platform::console_printf("Mouse Driver/Mouse present.\n%d button mouse. ", z->nButtons);
  mousey::mColRange(4, 639);
  mousey::mRowRange(0, 397);
  pencil_pointer();
}

void pencil_pointer() {
  const platform::FarAddress shape = platform::far_address(mousey::cursor1, sizeof mousey::cursor1);
  mousey::mGraphCursor(mousey::hsx1, mousey::hsy1, shape.segment, shape.offset);
}

void install_vga() {
  g_driver = platform::VGA;
  g_mode = platform::VGAHI;
  int driver = g_driver, mode = g_mode;
  platform::initgraph(&driver, &mode, "");
  g_error = static_cast<std::int16_t>(platform::graphresult());
  if (g_error < 0) {
    platform::console_printf("initgraph error: %s.\n", platform::grapherrormsg(g_error));
    platform::exit_program(1);
  }
}

void debounce() {
  do {
    rodent = mousey::mPos();
  } while (rodent->buttonStatus != 0);
}

void quit() {
  platform::restorecrtmode();
  platform::exit_program(1);
}

void set_start_file(std::string_view name) { start_file() = name; }

void program_main() {
  reset_state();
  init_mouse();
  install_vga();
  if (!start_file().empty()) {
    load_start_file(start_file().c_str());
  } else {
    draw_box();
    if (settings::plot_at_startup) {
      plot();
      labels();
    }
  }
  mousey::mShow();
  for (;;) pass();
}

}  // namespace vexview
