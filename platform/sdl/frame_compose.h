// Turns the index framebuffer into the ARGB8888 picture that is shown: the mouse pointer is
// composed by the driver onto a copy of the colour indices (on black its pointer mask shows
// index 15, as the 16-colour card's driver did), then every index goes through the palette. The
// framebuffer itself is never changed.
#pragma once
#include <cstdint>

#include "platform/framebuffer.h"
#include "platform/mouse_driver.h"

namespace platform::sdl {

// `out` holds screen_height rows of `pitch` pixels (pitch >= screen_width).
void compose_frame(const Framebuffer& frame, std::uint32_t* out, int pitch);

}  // namespace platform::sdl
