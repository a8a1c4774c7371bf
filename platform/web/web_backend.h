// The browser backend: the 640x480 screen shown in the page's canvas (scaled by whole steps and
// letterboxed by the page), keys and mouse events fed in by the page, and the program's blocking
// waits turned into waits of the page's event loop (Asyncify), so an idle program costs nothing
// between events. The page wakes a wait at once when input arrives.
//
// The presenting rule is the window backend's (presenting_backend.h): a changed screen goes out at
// the poll and wait points at most about once per display refresh, the answer to a press or a key
// at once, and never while an XOR erase waits for its redraw. A program that keeps working without
// waiting still hands the page its event loop every few milliseconds, so that input comes in and
// frames are painted.
#pragma once
#include "platform/mouse_driver.h"
#include "platform/presenting_backend.h"

namespace platform::web {

class WebBackend final : public PresentingBackend {
 public:
  void poll() override;
  bool display_available() override { return true; }
  [[noreturn]] void exit(int status) override;
  void set_title(const char* title) override;
  // The light layer is drawn at 2x into a canvas of its own size, which the page scales with the
  // screen (a whole number of the display's pixels for each canvas pixel at 2x and 4x).
  int pixel_scale() override { return 2; }

  // Called by the page's input handlers (through the functions of page_input.cpp); `answered`:
  // a key, a button press or a wheel notch, which the program answers by drawing.
  void input_arrived(bool answered);

 private:
  double now_ms() override;
  void take_input() override {}  // the page hands input in during the waits
  void wait_for_input(unsigned milliseconds) override;
  bool changed() const override;
  void show_screen() override;
  void before_wait() override;
  unsigned idle_wait_ms() const override;

  void wait(unsigned milliseconds);  // hands the page its event loop for that long at most
  void yield_if_due();               // hands it over briefly when not done for a while

  PointerView shown_pointer_{};
  bool shown_once_ = false;
  double last_yield_ms_ = 0;
  int fresh_input_polls_ = 0;
};

// The backend the page's input is handed to; null before the program starts.
WebBackend* installed_web_backend();

}  // namespace platform::web
