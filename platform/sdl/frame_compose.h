// Turns the index framebuffer into the ARGB8888 picture that is shown: the mouse pointer is
// composed by the driver onto a copy of the colour indices (on black its pointer mask shows
// index 15, as the 16-colour card's driver did), then every index goes through the palette. The
// framebuffer itself is never changed. With a light layer shown, the picture is the layer's size
// and holds the layer's light over the screen.
#pragma once
#include <cstdint>

#include "platform/framebuffer.h"
#include "platform/light_layer.h"
#include "platform/mouse_driver.h"

namespace platform::sdl {

// `out` holds screen_height rows of `pitch` pixels (pitch >= screen_width).
void compose_frame(const Framebuffer& frame, std::uint32_t* out, int pitch);

// The same screen with the pointer, made layer.scale pixels each way with the light layer's light
// added (light_layer.h): layer.height() rows of `pitch` pixels (pitch >= layer.width()).
void compose_lit_frame(const Framebuffer& frame, const LightLayer& layer, std::uint32_t* out,
                       int pitch);

}  // namespace platform::sdl
