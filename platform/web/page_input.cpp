// What the page hands to the program: key presses by their KeyboardEvent name, the mouse's
// position and buttons with the modifier keys held, wheel notches, and files that landed in the
// program's folder. Each also tells the backend that input came in, so that the next poll does
// not wait.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

#include "platform/dropped_files.h"
#include "platform/framebuffer.h"
#include "platform/key_queue.h"
#include "platform/mouse_driver.h"
#include "platform/mouse_wheel.h"
#include "platform/shift_state.h"
#include "platform/web/key_names.h"
#include "platform/web/web_backend.h"

namespace {

// `answered`: input the program answers by drawing (a key, a button press, a wheel notch), whose
// frames go out at once.
void note_input(bool answered) {
  if (platform::web::WebBackend* backend = platform::web::installed_web_backend())
    backend->input_arrived(answered);
}

int buttons_down = 0;

}  // namespace

extern "C" {

// Returns 1 when the key stands for codes of the programs (which the page then keeps from the
// browser), 0 otherwise.
EMSCRIPTEN_KEEPALIVE int page_key(const char* key, int modifiers) {
  const std::vector<int> codes = platform::web::key_codes(key, modifiers);
  for (int code : codes) platform::push_key(code);
  if (!codes.empty()) note_input(true);
  return codes.empty() ? 0 : 1;
}

// `x` and `y` in logical pixels; from outside the screen they are clamped to it. `modifiers`:
// the modifier keys held, in the bits page_key takes.
EMSCRIPTEN_KEEPALIVE void page_mouse(int x, int y, int buttons, int modifiers) {
  platform::mouse_driver_move_to(std::clamp(x, 0, platform::screen_width - 1),
                                 std::clamp(y, 0, platform::screen_height - 1));
  platform::set_shift_state(platform::web::shift_flags(modifiers));
  platform::mouse_driver_set_buttons(buttons & 7);
  const bool pressed = (buttons & 7 & ~buttons_down) != 0;
  buttons_down = buttons & 7;
  note_input(pressed);
}

EMSCRIPTEN_KEEPALIVE void page_wheel(int notches) {
  platform::add_wheel_notches(notches);
  note_input(true);
}

EMSCRIPTEN_KEEPALIVE void page_file_arrived(const char* path) {
  platform::add_dropped_file(path);
  note_input(false);
}

}  // extern "C"
