// The browser backend (see web_backend.h).
#include "platform/web/web_backend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>

#include "platform/framebuffer.h"
#include "platform/key_queue.h"
#include "platform/web/canvas_frame.h"
#include "platform/web/page_interface.h"

namespace platform::web {
namespace {

constexpr unsigned idle_wait = 50;  // an idle poll waits this long (ms) for an event
// A program that works without waiting hands the page its event loop this often.
constexpr double longest_without_yield_ms = 8;

}  // namespace

// Sleeps only when no key is queued, nothing is left to show and no input came in lately;
// otherwise it returns quickly, yielding to the page only if that is due.
void WebBackend::poll() {
  present_if_needed();
  // Input sets the count to 2 and each poll takes one off, so two polls skip the idle wait even if
  // the input queued no key, as with a mouse move.
  const bool fresh_input = fresh_input_polls_ > 0;
  if (fresh_input) --fresh_input_polls_;
  if (key_waiting() || changed() || fresh_input) {
    yield_if_due();
    return;
  }
  wait(idle_wait);
  // Input handled during the wait may have moved the pointer, which changed() counts as a change.
  present_if_needed();
}

void WebBackend::input_arrived(bool answered) {
  // Set, not added to, so a burst of events still spares just two polls.
  fresh_input_polls_ = 2;
  if (answered) answer_input();
}

void WebBackend::before_wait() { std::fflush(stdout); }

unsigned WebBackend::idle_wait_ms() const { return idle_wait; }

double WebBackend::now_ms() { return page_now_ms(); }

void WebBackend::wait_for_input(unsigned milliseconds) { wait(milliseconds); }

void WebBackend::exit(int status) {
  // Flushed first, because nothing after the forced exit runs.
  std::fflush(stdout);
  page_program_ended(status);
  emscripten_force_exit(status);
}

void WebBackend::set_title(const char* title) { page_set_title(title); }

void WebBackend::wait(unsigned milliseconds) {
  page_wait(milliseconds);
  // Read after the wait, so that time spent suspended does not count as time without a yield.
  last_yield_ms_ = page_now_ms();
}

void WebBackend::yield_if_due() {
  // With the last yield at 100 ms, a call at 107 goes straight on and one at 108 yields.
  if (page_now_ms() - last_yield_ms_ >= longest_without_yield_ms) wait(0);
}

bool WebBackend::changed() const {
  // The first frame is due even if nothing has been drawn; later a pointer change alone is enough,
  // without a dirty screen.
  return !shown_once_ || screen_dirty() || !same_pointer(pointer_view(), shown_pointer_);
}

void WebBackend::show_screen() {
  const PointerView pointer = pointer_view();
  const CanvasFrame picture = compose_canvas_frame(framebuffer());
  page_present(picture.rgba, picture.width, picture.height);
  clear_screen_dirty();
  shown_pointer_ = pointer;
  shown_once_ = true;
}

}  // namespace platform::web
