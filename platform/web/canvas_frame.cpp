// Index framebuffer + pointer + palette -> RGBA (see canvas_frame.h).
#include "platform/web/canvas_frame.h"

#include <array>
#include <cstring>
#include <vector>

#include "platform/light_layer.h"

#include "platform/mouse_driver.h"

namespace platform::web {
namespace {

constexpr std::size_t pixel_count = std::size_t{screen_width} * screen_height;

std::array<std::uint8_t, pixel_count> shown;
std::array<std::uint8_t, pixel_count * 4> rgba;
std::vector<std::uint8_t> lit_rgba;  // the picture with a light layer, at the layer's size

}  // namespace

CanvasFrame compose_canvas_frame(const Framebuffer& frame) {
  shown = frame.pixels;
  compose_pointer(shown.data());
  if (const LightLayer* light = light_layer()) {
    lit_rgba.resize(std::size_t(light->width()) * light->height() * 4);
    compose_light(shown.data(), frame.palette, *light, PixelOrder::rgba_bytes, lit_rgba.data());
    return {lit_rgba.data(), light->width(), light->height()};
  }
  std::array<std::uint32_t, 16> colours;  // the palette as the canvas lays out a pixel's bytes
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::uint8_t bytes[4] = {frame.palette[i].red, frame.palette[i].green,
                                   frame.palette[i].blue, 0xFF};
    std::memcpy(&colours[i], bytes, sizeof bytes);
  }
  std::uint8_t* out = rgba.data();
  for (std::uint8_t index : shown) {
    std::memcpy(out, &colours[index & 15], 4);
    out += 4;
  }
  return {rgba.data(), screen_width, screen_height};
}

}  // namespace platform::web
