// The emulated mouse driver behind software interrupt 0x33. The backends feed it the device
// position (in logical pixels) and the buttons; the services answer from its state. Motion is
// counted one unit per pixel. Services 10 (text pointer), 12 (event handler), 13 and 14 (light
// pen) and 15 (motion ratio) are accepted and change nothing: there is no text pointer, no
// light pen, and no handler is ever called.
#include "platform/mouse_driver.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/backend.h"
#include "platform/far_memory.h"
#include "platform/framebuffer.h"
#include "platform/platform_state.h"
#include "platform/shift_state.h"

namespace platform {
namespace {

constexpr int mouse_interrupt = 0x33;
constexpr int button_count = 2;     // what the reset service reports
constexpr int tracked_buttons = 3;  // left, right, middle
constexpr std::size_t shape_bytes = 32 * sizeof(std::uint16_t);

// The pointer until a program installs its own: a white arrow with its tip at the hot spot.
constexpr std::array<std::uint16_t, 16> arrow = {0x8000, 0xC000, 0xE000, 0xF000, 0xF800, 0xFC00,
                                                 0xFE00, 0xF000, 0xB000, 0x1800, 0x1800, 0x0C00};

struct ButtonLog {
  std::uint16_t count = 0;
  int x = 0, y = 0;  // where the pointer was at the last event
};

struct Driver {
  bool present = false;
  int visibility = -1;  // the show/hide counter: shown at 0, hidden below
  int x = screen_width / 2, y = screen_height / 2;
  int device_x = screen_width / 2, device_y = screen_height / 2;
  int min_x = 0, max_x = screen_width - 1, min_y = 0, max_y = screen_height - 1;
  int buttons = 0;
  std::array<ButtonLog, tracked_buttons> presses{}, releases{};
  std::uint16_t motion_x = 0, motion_y = 0;
  int hot_x = 0, hot_y = 0;
  std::array<std::uint16_t, 16> screen_mask{}, cursor_mask{};
};

Driver make_driver() {
  Driver d;
  d.cursor_mask = arrow;
  for (std::size_t row = 0; row < 16; ++row)
    d.screen_mask[row] = static_cast<std::uint16_t>(~arrow[row]);
  return d;
}

Driver driver = make_driver();

int as_signed(std::uint16_t value) { return static_cast<std::int16_t>(value); }
std::uint16_t as_word(int value) { return static_cast<std::uint16_t>(value); }

void clamp_position() {
  driver.x = std::clamp(driver.x, driver.min_x, driver.max_x);
  driver.y = std::clamp(driver.y, driver.min_y, driver.max_y);
}

// Service 0: everything but the device's own state back to the start.
void reset_service(Registers& r) {
  const Driver kept = driver;
  driver = make_driver();
  driver.present = true;
  driver.buttons = kept.buttons;
  driver.device_x = kept.device_x;
  driver.device_y = kept.device_y;
  r.ax = 0xFFFF;
  r.bx = button_count;
}

void set_range(int& low, int& high, Registers& r) {
  low = as_signed(r.cx);
  high = as_signed(r.dx);
  if (low > high) std::swap(low, high);
  clamp_position();
}

// Services 5 and 6: the count since the last call (then cleared) and where the last event was.
void button_log_service(std::array<ButtonLog, tracked_buttons>& logs, Registers& r) {
  backend().poll();
  const int button = as_signed(r.bx);
  r.ax = as_word(driver.buttons);
  if (button < 0 || button >= tracked_buttons) {
    r.bx = 0;
    r.cx = as_word(driver.x);
    r.dx = as_word(driver.y);
    return;
  }
  ButtonLog& log = logs[button];
  r.bx = log.count;
  r.cx = as_word(log.x);
  r.dx = as_word(log.y);
  log.count = 0;
}

void shape_service(const Registers& r, const SegmentRegisters* segments) {
  driver.hot_x = as_signed(r.bx);
  driver.hot_y = as_signed(r.cx);
  const std::uint16_t segment = segments != nullptr ? segments->es : 0;
  const void* shape = resolve_far(segment, r.dx, shape_bytes);
  if (shape == nullptr) return;  // no readable shape there: the old one stays
  std::uint16_t words[32];
  std::memcpy(words, shape, shape_bytes);
  std::copy(words, words + 16, driver.screen_mask.begin());
  std::copy(words + 16, words + 32, driver.cursor_mask.begin());
}

void service(Registers& r, const SegmentRegisters* segments) {
  switch (r.ax) {
    case 0:
      reset_service(r);
      break;
    case 1:
      driver.visibility = std::min(driver.visibility + 1, 0);
      break;
    case 2:
      --driver.visibility;
      break;
    case 3:
      backend().poll();
      r.bx = as_word(driver.buttons);
      r.cx = as_word(driver.x);
      r.dx = as_word(driver.y);
      break;
    case 4:
      driver.x = as_signed(r.cx);
      driver.y = as_signed(r.dx);
      clamp_position();
      break;
    case 5:
      button_log_service(driver.presses, r);
      break;
    case 6:
      button_log_service(driver.releases, r);
      break;
    case 7:
      set_range(driver.min_x, driver.max_x, r);
      break;
    case 8:
      set_range(driver.min_y, driver.max_y, r);
      break;
    case 9:
      shape_service(r, segments);
      break;
    case 11:
      backend().poll();
      r.cx = driver.motion_x;
      r.dx = driver.motion_y;
      driver.motion_x = driver.motion_y = 0;
      break;
    default:
      break;
  }
}

}  // namespace

void int86x(int number, const Registers* in, Registers* out, SegmentRegisters* segments) {
  Registers r = *in;
  if (number == mouse_interrupt && driver.present) service(r, segments);
  *out = r;
}

PointerView pointer_view() {
  PointerView view{};
  view.visible = driver.present && driver.visibility == 0 && graphics_active();
  view.x = driver.x;
  view.y = driver.y;
  view.hot_x = driver.hot_x;
  view.hot_y = driver.hot_y;
  std::copy(driver.screen_mask.begin(), driver.screen_mask.end(), view.screen_mask);
  std::copy(driver.cursor_mask.begin(), driver.cursor_mask.end(), view.cursor_mask);
  return view;
}

bool same_pointer(const PointerView& a, const PointerView& b) {
  if (!a.visible || !b.visible) return a.visible == b.visible;
  return a.x == b.x && a.y == b.y && a.hot_x == b.hot_x && a.hot_y == b.hot_y &&
         std::equal(a.screen_mask, a.screen_mask + 16, b.screen_mask) &&
         std::equal(a.cursor_mask, a.cursor_mask + 16, b.cursor_mask);
}

void compose_pointer(std::uint8_t* indices) {
  const PointerView view = pointer_view();
  if (!view.visible) return;
  for (int row = 0; row < 16; ++row) {
    const int y = view.y - view.hot_y + row;
    if (y < 0 || y >= screen_height) continue;
    for (int column = 0; column < 16; ++column) {
      const int x = view.x - view.hot_x + column;
      if (x < 0 || x >= screen_width) continue;
      const unsigned bit = 0x8000u >> column;
      std::uint8_t& pixel = indices[y * screen_width + x];
      if (!(view.screen_mask[row] & bit)) pixel = 0;
      if (view.cursor_mask[row] & bit) pixel ^= 0x0F;
    }
  }
}

void mouse_driver_set_present(bool present) { driver.present = present; }

void mouse_driver_move_to(int x, int y) {
  driver.motion_x = as_word(driver.motion_x + (x - driver.device_x));
  driver.motion_y = as_word(driver.motion_y + (y - driver.device_y));
  driver.device_x = x;
  driver.device_y = y;
  driver.x = x;
  driver.y = y;
  clamp_position();
}

void mouse_driver_set_buttons(int buttons) {
  buttons &= 0x07;
  for (int b = 0; b < tracked_buttons; ++b) {
    const int bit = 1 << b;
    if ((buttons & bit) == (driver.buttons & bit)) continue;
    ButtonLog& log = (buttons & bit) ? driver.presses[b] : driver.releases[b];
    if (buttons & bit) note_button_press();
    ++log.count;
    log.x = driver.x;
    log.y = driver.y;
  }
  driver.buttons = buttons;
}

void reset_mouse_driver() { driver = make_driver(); }

}  // namespace platform
