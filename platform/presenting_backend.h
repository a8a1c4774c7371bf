// The presenting rule of the backends that show the screen (the window, the browser), written
// once over a backend's clock, input and present:
// - a changed screen is presented at the poll and wait points, at most once per display refresh;
// - a frame that shows the answer to a button press, a key or a wheel notch goes out at once,
//   inside the refresh interval: for one interval after such input the interval does not apply,
//   so a press made just after a pointer move is answered within a frame;
// - the first frame goes out at once;
// - no frame is presented while the XOR picture is incomplete (xor_picture.h); the drawing that
//   completes it presents it, and a present held back longer than a few frames goes out anyway,
//   so that a program that erased and never redrew cannot freeze the window.
// A wait (delay, a key awaited) sleeps until input comes, its end, or the moment a held present
// falls due, whichever is first, so a frame that falls due during a delay is presented then.
#pragma once
#include "platform/backend.h"

namespace platform {

class PresentingBackend : public Backend {
 public:
  static constexpr double present_interval_ms = 16;  // about one display refresh
  static constexpr double longest_hold_ms = 100;

  void wait_for_key() override;
  void delay(unsigned milliseconds) override;
  void xor_picture_complete() override;
  // Presents at once, changed or not.
  void present_now();

 protected:
  // What the rule needs of the backend.
  virtual double now_ms() = 0;
  virtual void take_input() = 0;  // handles the input that has arrived, without waiting
  // Sleeps at most `milliseconds` for input, handling what arrives; returns at once when it does.
  virtual void wait_for_input(unsigned milliseconds) = 0;
  virtual bool changed() const = 0;  // something to show that is not shown yet
  virtual void show_screen() = 0;    // converts and shows the screen
  virtual void before_wait() {}      // called as a wait begins (the window flushes its output)
  // How long an idle wait for input lasts at most.
  virtual unsigned idle_wait_ms() const = 0;

  // Input taken in whose answer the program will draw: the frames showing it may go out at once.
  void answer_input();
  // Presents the screen when it changed and the rule allows it now.
  void present_if_needed();
  // Waits for input at most `longest` milliseconds, and never past the moment a changed screen
  // falls due.
  void settle(unsigned longest);

 private:
  double until_due();  // milliseconds before a changed screen may be presented; 0: now
  bool held_back();    // an XOR erase waits for its redraw (for at most longest_hold_ms)
  double hold_left();  // milliseconds before a held present goes out anyway

  bool presented_ = false;
  double last_present_ms_ = 0;
  bool answering_ = false;  // input to answer came in at answer_since_ms_
  double answer_since_ms_ = 0;
  bool holding_ = false;  // a present has been held back since held_since_ms_
  double held_since_ms_ = 0;
};

}  // namespace platform
