// Turns the index framebuffer into the RGBA picture that the page's canvas shows: the mouse
// pointer composed by the driver onto a copy of the colour indices, then every index through the
// palette, with the light layer's light added when one is shown. The framebuffer itself is never
// changed.
#pragma once
#include <cstdint>

#include "platform/framebuffer.h"

namespace platform::web {

struct CanvasFrame {
  const std::uint8_t* rgba;
  int width, height;  // pixels
};

// The picture of the screen, pixels of 4 bytes (red, green, blue, alpha), in a buffer of its own
// that the page reads: screen_width x screen_height, or with a light layer shown
// (light_layer.h) the layer's size, its light composed over the screen at its scale.
CanvasFrame compose_canvas_frame(const Framebuffer& frame);

}  // namespace platform::web
