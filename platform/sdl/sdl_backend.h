// The window backend: one resizable SDL2 window showing the 640x480 screen at an integer scale,
// letterboxed and never blurred, with the system pointer hidden. Input is taken in at the poll
// and wait points (at most once per millisecond); an idle poll waits a few milliseconds for an
// event instead of spinning.
//
// The presenting rule: the screen is presented at the poll and wait points when it changed, at
// most about once per display refresh, but not while an XOR erase waits for its redraw (a rubber
// band or a cross-hair between its erase and its drawing at the new place, xor_picture.h); the
// drawing that completes the picture presents it at once. So every presented frame shows the
// band and both cross lines, as the eye saw them on the original's screen. A present held back
// longer than a few frames goes out anyway.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/mouse_driver.h"

namespace platform::sdl {

class SdlBackend final : public Backend {
 public:
  // Starts SDL's video and opens the window titled `title`; nullptr when there is no display.
  static std::unique_ptr<SdlBackend> open(const char* title);
  // Why the last open() found no display: SDL's words, or empty when no display was named.
  static const std::string& open_failure();
  ~SdlBackend() override;

  void poll() override;
  void wait_for_key() override;
  void delay(unsigned milliseconds) override;
  void xor_picture_complete() override;
  bool display_available() override { return true; }
  [[noreturn]] void exit(int status) override;
  void set_title(const char* title) override;

  // Converts and shows the screen at once, changed or not.
  void present_now();
  // Closes the window and SDL (also done by the destructor and by exit).
  void close();

 private:
  SdlBackend() = default;
  bool create_window(const char* title);
  void take_initial_pointer();

  void pump();   // takes in every waiting event, at most once per millisecond
  void drain();  // handles the events already queued, without asking the display for more
  bool wait_event(unsigned milliseconds);  // waits that long at most for one event; true: handled
  void handle(const SDL_Event& event);
  void handle_window(const SDL_WindowEvent& event);
  void move_pointer(int x, int y);
  void set_button(std::uint8_t button, bool down);

  bool changed() const;        // something to show that is not shown yet
  unsigned until_due() const;  // milliseconds before the next present may happen
  bool held_back();            // an XOR erase waits for its redraw (for at most longest_hold_ms)
  void present_if_needed();
  void settle(unsigned longest);  // waits for an event, never past the next present

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  PointerView shown_pointer_{};
  bool must_present_ = true;  // first frame, expose, resize
  bool presented_ = false;
  std::uint64_t last_present_ms_ = 0;
  std::uint64_t last_pump_ms_ = 0;
  std::uint64_t held_since_ms_ = 0;  // when a present was first held back for an XOR redraw
  int buttons_ = 0;
  int fresh_input_polls_ = 0;  // polls that may not sleep, as input came in just before
};

}  // namespace platform::sdl
