// The light layer shown over the screen (see light_layer.h).
#include "platform/light_layer.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace platform {
namespace {

std::optional<LightLayer> shown;

std::uint8_t add(std::uint8_t screen, std::uint8_t light) {
  const int sum = screen + light;
  return static_cast<std::uint8_t>(sum < 255 ? sum : 255);
}

}  // namespace

bool set_light_layer(LightLayer layer) {
  if (layer.scale < 1 || layer.scale > most_light_scale ||
      layer.rgb.size() != std::size_t(layer.width()) * layer.height() * 3) {
    return false;
  }
  shown = std::move(layer);
  mark_screen_dirty();
  return true;
}

void clear_light_layer() {
  if (!shown) return;
  shown.reset();
  mark_screen_dirty();
}

const LightLayer* light_layer() { return shown ? &*shown : nullptr; }

void compose_light(const std::uint8_t* indices, const std::array<Rgb, 16>& palette,
                   const LightLayer& layer, PixelOrder order, std::uint8_t* out,
                   std::size_t pitch) {
  const int width = layer.width(), height = layer.height(), scale = layer.scale;
  const std::size_t bytes = order == PixelOrder::rgb_bytes ? 3 : 4;
  if (pitch == 0) pitch = bytes * std::size_t(width);
  const std::uint8_t* light = layer.rgb.data();
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = indices + std::size_t(y / scale) * screen_width;
    std::uint8_t* to = out + pitch * std::size_t(y);
    for (int x = 0; x < width; ++x, light += 3, to += bytes) {
      const Rgb& c = palette[row[x / scale] & 15];
      const std::uint8_t r = add(c.red, light[0]), g = add(c.green, light[1]),
                         b = add(c.blue, light[2]);
      if (order == PixelOrder::argb32) {
        const std::uint32_t word = 0xFF000000u | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
        std::memcpy(to, &word, sizeof word);
      } else {
        to[0] = r;
        to[1] = g;
        to[2] = b;
        if (bytes == 4) to[3] = 0xFF;
      }
    }
  }
}

}  // namespace platform
