// Turns the index framebuffer into the ARGB8888 picture that is shown: every index through the
// palette, then the mouse pointer composed on top from its AND/XOR masks at its hot spot. The
// pointer works on colour indices, as the 16-colour card's driver did (on black the pointer mask
// shows index 15), and only the copy is changed, never the framebuffer.
#pragma once
#include <cstdint>

#include "framebuffer.h"
#include "mouse_driver.h"

namespace platform::sdl {

// `out` holds screen_height rows of `pitch` pixels (pitch >= screen_width).
void compose_frame(const Framebuffer& frame, const PointerView& pointer, std::uint32_t* out,
                   int pitch);

// Whether two pointer views draw the same picture (an invisible pointer draws nothing).
bool same_pointer(const PointerView& a, const PointerView& b);

}  // namespace platform::sdl
