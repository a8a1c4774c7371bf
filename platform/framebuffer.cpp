// The screen memory, its default palette, which screen is shown, and the flag that tells the
// backend the screen needs presenting.
#include "framebuffer.h"

#include "platform_state.h"

namespace platform {
namespace {

constexpr std::array<Rgb, 16> default_colours = {{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};

Framebuffer screen{{}, default_colours};
bool graphics_shown = false;
bool dirty = true;

}  // namespace

const std::array<Rgb, 16>& default_palette() { return default_colours; }

Framebuffer& framebuffer() { return screen; }
bool graphics_active() { return graphics_shown; }

bool screen_dirty() { return dirty; }
void mark_screen_dirty() { dirty = true; }
void clear_screen_dirty() { dirty = false; }

void switch_screen(bool graphics) {
  screen.pixels.fill(0);
  screen.palette = default_colours;
  graphics_shown = graphics;
  dirty = true;
  console_home();
}

void reset_framebuffer() { switch_screen(false); }

}  // namespace platform
