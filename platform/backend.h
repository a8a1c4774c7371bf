// What the platform core asks of a backend (the SDL window, or the headless script runner).
// The core owns the framebuffer, the drawing state, the key queue, the console and the emulated
// mouse driver; a backend feeds input into the key queue and the driver, presents the screen,
// keeps time and ends the program.
#pragma once

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;

  // A poll point (mouse query, kbhit): take in waiting input and present the screen when it
  // changed (at most once per display refresh but the answer to a press or a key at once, and
  // not while an XOR erase waits for its redraw: presenting_backend.h). May wait a few
  // milliseconds for an event when nothing was drawn since the last poll, so that a polling loop
  // does not burn a core.
  virtual void poll() = 0;
  // Returns once the key queue holds a code, pumping input and presenting meanwhile.
  virtual void wait_for_key() = 0;
  virtual void delay(unsigned milliseconds) = 0;
  // The redraw of the last XOR line that waited for it was drawn (xor_picture.h): a present held
  // back for it may go out now.
  virtual void xor_picture_complete() {}
  // Whether a display is there: without one there is no mouse and no graphics.
  virtual bool display_available() = 0;
  [[noreturn]] virtual void exit(int status) = 0;
  // Shows `title` as the window's title (window_title.h calls it only for a new title).
  virtual void set_title(const char* title) { (void)title; }
  // Pixels per screen pixel of the picture presented (the window's integer scale), at which a
  // light layer (light_layer.h) shows each of its pixels as one of the display's.
  virtual int pixel_scale() { return 1; }
};

void set_backend(Backend* backend);  // nullptr: a backend that has no display and ends at once
Backend& backend();

}  // namespace platform
