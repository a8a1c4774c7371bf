// Puts every part of the platform back to its start state, for a fresh run in the same process.
#include "platform/close_request.h"
#include "platform/dropped_files.h"
#include "platform/key_queue.h"
#include "platform/light_layer.h"
#include "platform/mouse_wheel.h"
#include "platform/platform_state.h"
#include "platform/shift_state.h"
#include "platform/window_title.h"

namespace platform {

void reset_platform() {
  reset_framebuffer();
  reset_graphics();
  reset_console();
  clear_keys();
  clear_wheel();
  clear_dropped_files();
  reset_close_request();
  reset_title();
  clear_light_layer();
  reset_mouse_driver();
  reset_shift_state();
  reset_far_memory();
}

}  // namespace platform
