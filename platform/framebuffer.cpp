// The screen memory, its default palette, which screen is shown, and the flag that tells the
// backend the screen needs presenting.
#include "platform/framebuffer.h"

#include "platform/platform_state.h"

namespace platform {
namespace {

// clang-format off
constexpr std::array<Rgb, 16> default_colours = {{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};
// clang-format on

bool graphics_shown = false;

}  // namespace

// Zero-initialised storage: 300 KB of zeros are not stored in the program file and read at every
// start. The palette, the only part that is not zero, is set before main.
Framebuffer screen_memory;
namespace {
[[maybe_unused]] const bool palette_set = [] {
  screen_memory.palette = default_colours;
  return true;
}();
}  // namespace
bool screen_changed = true;

const std::array<Rgb, 16>& default_palette() { return default_colours; }

bool graphics_active() { return graphics_shown; }

void switch_screen(bool graphics) {
  paint_console_cells();  // text printed before the switch is cleared with the rest
  screen_memory.pixels.fill(0);
  screen_memory.palette = default_colours;
  graphics_shown = graphics;
  screen_changed = true;
  console_home();
}

void reset_framebuffer() { switch_screen(false); }

}  // namespace platform
