// The browser backend (see web_backend.h).
#include "platform/web/web_backend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>

#include "platform/framebuffer.h"
#include "platform/key_queue.h"
#include "platform/web/canvas_frame.h"
#include "platform/web/page_interface.h"
#include "platform/xor_picture.h"

namespace platform::web {
namespace {

constexpr double present_interval_ms = 16;  // about one display refresh
constexpr unsigned idle_wait_ms = 50;       // an idle poll waits this long for an event
// A present held back for an XOR redraw goes out after this long anyway, so that a program that
// erased and never redrew cannot freeze the canvas.
constexpr double longest_hold_ms = 100;
// A program that works without waiting hands the page its event loop this often.
constexpr double longest_without_yield_ms = 8;

}  // namespace

void WebBackend::poll() {
  present_if_needed();
  const bool fresh_input = fresh_input_polls_ > 0;
  if (fresh_input) --fresh_input_polls_;
  if (key_waiting() || changed() || fresh_input) {
    yield_if_due();
    return;
  }
  wait(idle_wait_ms);
  present_if_needed();
}

void WebBackend::wait_for_key() {
  std::fflush(stdout);
  for (;;) {
    present_if_needed();
    if (key_waiting()) return;
    settle(idle_wait_ms);
  }
}

void WebBackend::delay(unsigned milliseconds) {
  std::fflush(stdout);
  const double end = page_now_ms() + milliseconds;
  for (;;) {
    present_if_needed();
    const double now = page_now_ms();
    if (now >= end) return;
    settle(unsigned(std::min<double>(end - now, idle_wait_ms)) + 1);
  }
}

void WebBackend::xor_picture_complete() {
  holding_ = false;
  present_if_needed();
}

void WebBackend::exit(int status) {
  std::fflush(stdout);
  page_program_ended(status);
  emscripten_force_exit(status);
}

void WebBackend::set_title(const char* title) { page_set_title(title); }

void WebBackend::wait(unsigned milliseconds) {
  page_wait(milliseconds);
  last_yield_ms_ = page_now_ms();
}

void WebBackend::yield_if_due() {
  if (page_now_ms() - last_yield_ms_ >= longest_without_yield_ms) wait(0);
}

void WebBackend::settle(unsigned longest) {
  wait(changed() && !held_back() ? std::min(longest, until_due()) : longest);
}

bool WebBackend::changed() const {
  return !presented_ || screen_dirty() || !same_pointer(pointer_view(), shown_pointer_);
}

unsigned WebBackend::until_due() const {
  if (!presented_) return 0;  // the first frame goes out at once
  const double since = page_now_ms() - last_present_ms_;
  return since >= present_interval_ms ? 0 : unsigned(present_interval_ms - since) + 1;
}

bool WebBackend::held_back() {
  if (!picture_incomplete()) {
    holding_ = false;
    return false;
  }
  const double now = page_now_ms();
  if (!holding_) {
    holding_ = true;
    held_since_ms_ = now;
  }
  return now - held_since_ms_ < longest_hold_ms;
}

void WebBackend::present_if_needed() {
  if (changed() && until_due() == 0 && !held_back()) present_now();
}

void WebBackend::present_now() {
  const PointerView pointer = pointer_view();
  page_present(compose_canvas_frame(framebuffer()));
  clear_screen_dirty();
  shown_pointer_ = pointer;
  last_present_ms_ = page_now_ms();
  presented_ = true;
}

}  // namespace platform::web
