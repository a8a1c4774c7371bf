// The browser backend: the 640x480 screen shown in the page's canvas (scaled by whole steps and
// letterboxed by the page), keys and mouse events fed in by the page, and the program's blocking
// waits turned into waits of the page's event loop (Asyncify), so an idle program costs nothing
// between events. The page wakes a wait at once when input arrives.
//
// The presenting rule is the window backend's: the screen is presented at the poll and wait
// points when it changed, at most about once per display refresh, but not while an XOR erase
// waits for its redraw (xor_picture.h); a present held back longer than a few frames goes out
// anyway. A program that keeps working without waiting still hands the page its event loop every
// few milliseconds, so that input comes in and frames are painted.
#pragma once
#include "platform/backend.h"
#include "platform/mouse_driver.h"

namespace platform::web {

class WebBackend final : public Backend {
 public:
  void poll() override;
  void wait_for_key() override;
  void delay(unsigned milliseconds) override;
  void xor_picture_complete() override;
  bool display_available() override { return true; }
  [[noreturn]] void exit(int status) override;
  void set_title(const char* title) override;

  // Called by the page's input handlers (through the functions of page_input.cpp).
  void input_arrived() { fresh_input_polls_ = 2; }

 private:
  void wait(unsigned milliseconds);  // hands the page its event loop for that long at most
  void yield_if_due();               // hands it over briefly when not done for a while
  bool changed() const;
  unsigned until_due() const;
  bool held_back();
  void present_if_needed();
  void present_now();
  void settle(unsigned longest);

  PointerView shown_pointer_{};
  bool presented_ = false;
  double last_present_ms_ = 0;
  double last_yield_ms_ = 0;
  double held_since_ms_ = 0;
  bool holding_ = false;
  int fresh_input_polls_ = 0;
};

// The backend the page's input is handed to; null before the program starts.
WebBackend* installed_web_backend();

}  // namespace platform::web
