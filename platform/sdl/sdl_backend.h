// The window backend: one resizable SDL2 window showing the 640x480 screen at an integer scale,
// letterboxed and never blurred, with the system pointer hidden. A light layer shown
// (light_layer.h) is composed over the screen at the layer's own scale, into a picture of that
// size, which fills the same letterboxed area: at a window scale equal to the layer's, each of
// its pixels is one of the window's. Input is taken in at the poll
// and wait points (at most once per millisecond); an idle poll waits a few milliseconds for an
// event instead of spinning.
//
// The presenting rule is presenting_backend.h's: a changed screen goes out at the poll and wait
// points at most about once per display refresh, the answer to a press or a key at once, and
// never while an XOR erase waits for its redraw.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/mouse_driver.h"
#include "platform/presenting_backend.h"

namespace platform::sdl {

class SdlBackend final : public PresentingBackend {
 public:
  // Starts SDL's video and opens the window titled `title`; nullptr when there is no display.
  static std::unique_ptr<SdlBackend> open(const char* title);
  // Why the last open() found no display: SDL's words, or empty when no display was named.
  static const std::string& open_failure();
  ~SdlBackend() override;

  void poll() override;
  bool display_available() override { return true; }
  [[noreturn]] void exit(int status) override;
  void set_title(const char* title) override;
  int pixel_scale() override;

  // Closes the window and SDL (also done by the destructor and by exit).
  void close();

 private:
  SdlBackend() = default;
  bool create_window(const char* title);
  void take_initial_pointer();

  double now_ms() override;
  void take_input() override;  // takes in every waiting event, at most once per millisecond
  void wait_for_input(unsigned milliseconds) override;
  bool changed() const override;
  void show_screen() override;
  void before_wait() override;
  unsigned idle_wait_ms() const override;

  void drain();  // handles the events already queued, without asking the display for more
  bool wait_event(unsigned milliseconds);  // waits that long at most for one event; true: handled
  void handle(const SDL_Event& event);
  void handle_window(const SDL_WindowEvent& event);
  void move_pointer(int x, int y);
  void answer();  // a press, a key or a wheel notch came in
  void set_button(std::uint8_t button, bool down);
  SDL_Texture* lit_texture(int scale);  // nullptr when it cannot be made

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  // The light layer's picture (light_layer.h), made when a layer is first shown at its scale.
  SDL_Texture* lit_texture_ = nullptr;
  int lit_scale_ = 0;
  PointerView shown_pointer_{};
  bool must_present_ = true;  // first frame, expose, resize
  std::uint64_t last_pump_ms_ = 0;
  int buttons_ = 0;
  int fresh_input_polls_ = 0;  // polls that may not sleep, as input came in just before
};

}  // namespace platform::sdl
