// Turns the index framebuffer into the RGBA picture that the page's canvas shows: the mouse
// pointer composed by the driver onto a copy of the colour indices, then every index through the
// palette. The framebuffer itself is never changed.
#pragma once
#include <cstdint>

#include "platform/framebuffer.h"

namespace platform::web {

// The picture of the screen, screen_width * screen_height pixels of 4 bytes (red, green, blue,
// alpha), in a buffer of its own that the page reads.
const std::uint8_t* compose_canvas_frame(const Framebuffer& frame);

}  // namespace platform::web
