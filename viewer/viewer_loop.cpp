// The viewer program: start-up (mouse check, graphics, first screen, pointer), the command loop
// with its right-button table, the wheel, the mouse readout and the ends; the keys are the
// command table's (viewer_keys.cpp).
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
#include "viewer/state.h"
#include "viewer/viewer.h"
#include "viewer/viewer_keys.h"
#include "viewer/viewer_title.h"

namespace vexview {

namespace {

constexpr int left_button = 1, right_button = 2;
constexpr int pause_ms = 250;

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
  if (platform::kbhit()) dispatch_key();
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
