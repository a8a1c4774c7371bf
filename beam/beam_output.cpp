// The shown light, alone and over a screen. The screen's row is made into RGB at the layer's
// scale once for the layer rows it covers; each channel is then the screen's plus the light's
// level, clamped, in a loop the compiler can run several pixels at a time.
#include "beam/beam_output.h"

#include <algorithm>

namespace beam {

std::vector<std::uint8_t> shown(const Layer& layer) {
  std::vector<std::uint8_t> rgb(layer.light.size());
  std::transform(layer.light.begin(), layer.light.end(), rgb.begin(), shown_level);
  return rgb;
}

void compose(std::span<const std::uint8_t> screen, int screen_width, int screen_height,
             const std::array<g80::Rgb, 256>& palette, const Layer& layer,
             std::span<std::uint8_t> rgb) {
  const int s = layer.scale;
  const std::size_t row_bytes = static_cast<std::size_t>(layer.width) * 3;
  std::vector<std::uint8_t> screen_row(row_bytes);
  for (int y = 0; y < screen_height; ++y) {
    std::uint8_t* to = screen_row.data();
    for (int x = 0; x < screen_width; ++x) {
      const g80::Rgb c = palette[screen[static_cast<std::size_t>(y) * screen_width + x]];
      for (int k = 0; k < s; ++k) {
        *to++ = c.red;
        *to++ = c.green;
        *to++ = c.blue;
      }
    }
    for (int k = 0; k < s; ++k) {
      const std::size_t row = static_cast<std::size_t>(y) * s + k;
      const std::uint16_t* light = &layer.light[row * row_bytes];
      std::uint8_t* out = &rgb[row * row_bytes];
      const std::uint8_t* base = screen_row.data();
      for (std::size_t i = 0; i < row_bytes; ++i) {
        const unsigned v = light[i] < saturation_units ? light[i] : saturation_units;
        const unsigned sum = base[i] + (v >> 4);
        out[i] = static_cast<std::uint8_t>(sum < 255 ? sum : 255);
      }
    }
  }
}

}  // namespace beam
