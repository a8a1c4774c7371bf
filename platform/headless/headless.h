// The headless backend for scenario tests: a script of mouse states (with the shift keys held),
// wheel turns, keys, typed replies, dropped files and window closes drives a program's real loop;
// a virtual clock makes delay() instant; the framebuffer, the console text and the exit status
// come out.
//
// Each poll point (a mouse query of services 3, 5, 6 or 11, kbhit) applies one script step;
// getch and line input apply steps until a key is there (none when one is already waiting);
// delay only advances the virtual clock. When the script is used up, the next poll ends the run
// (Outcome::exited false), so every step is fully handled first.
//
// run() first puts the whole platform back to its start state (screen, palette, drawing state,
// key queue, mouse driver, console cursor, clock), so runs in one process do not see each other;
// after it returns, framebuffer() still holds the final screen. A program's exit_program unwinds
// to run() with an exception of the backend's own type (no std::exception).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::headless {

struct Step {
  enum class Kind { mouse, key, wheel, drop, close } kind;
  int x = 0, y = 0, buttons = 0;  // mouse
  int code = 0;                   // key: one code of the keyboard queue; wheel: the notches
  std::string path = {};          // drop: the file dropped on the window
  int shift = 0;                  // mouse: the shift flags held (shift_state.h)
};

class Script {
 public:
  // The pointer at (x, y) with `buttons` down and the keyboard's `shift` flags held
  // (platform::shift_flag), as one state: a button going down notes the flags as its press's.
  Script& mouse(int x, int y, int buttons = 0, int shift = 0);
  Script& key(int code);       // a character or control code (13 Return, 8 Backspace)
  Script& extended(int scan);  // 0 then the scan code, as one step
  Script& text(std::string_view characters);  // all characters at once, as one step
  Script& line(std::string_view reply);       // text followed by Return
  Script& wheel(int notches);                 // positive: turned away from the user
  Script& drop(std::string_view path);        // a file dropped on the window
  // The window's close button: ends the run with status 1 at once, or is kept for the program
  // when it has unsaved work (close_request.h).
  Script& close();
  const std::vector<std::vector<Step>>& steps() const { return steps_; }

 private:
  std::vector<std::vector<Step>> steps_;
};

struct Options {
  bool mouse_present = true;  // false: no mouse driver answers, so mReset finds none
  bool graphics_ok = true;    // false: no display, so initgraph fails with grNotDetected
  // Called, with the framebuffer as it is, wherever the window backend would present a changed
  // screen: at the poll and wait points and at the drawing that completes an XOR picture, by the
  // same rule (xor_picture.h) but without the refresh interval. Null: no frames are taken.
  void (*presented)() = nullptr;
  // The scale of the window the run stands for (Backend::pixel_scale): a program's light layer
  // is made at it.
  int pixel_scale = 2;
};

struct Outcome {
  bool exited = false;  // the program ended through exit_program
  int status = 0;
  // Every character written to the console, in order, the echo of typed replies included (a
  // Backspace that erased one as '\b'). Not written to standard output.
  std::string console;
  // Every window title the program set, in order (the platform passes on only changes).
  std::vector<std::string> titles;
};

Outcome run(const Script& script, void (*program_main)(), Options options = {});

unsigned long virtual_time_ms();
// Writes the framebuffer through its palette to a PNG file; false on failure.
bool write_png(const std::string& path);
// The picture a window at `scale` pixels per screen pixel presents: the screen through its
// palette, each pixel made `scale` pixels each way, with the light layer shown (light_layer.h)
// composed over it; RGB, 3 bytes a pixel, (640 * scale) x (480 * scale). Empty when a layer is
// shown at another scale than `scale`, or the scale is outside 1..most_light_scale. The mouse
// pointer is left out, as in write_png.
std::vector<std::uint8_t> composed_picture(int scale);
// composed_picture(scale) as a PNG file; false on failure or when it is empty.
bool write_composed_png(const std::string& path, int scale);

}  // namespace platform::headless
