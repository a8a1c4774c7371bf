// The shown light, alone and over a screen. The screen's row is made into RGB at the layer's
// scale once for the layer rows it covers (each index's pixels copied from a table); each channel
// is then the screen's plus the light's level, clamped, in a loop the compiler can run several
// pixels at a time.
#include "beam/beam_output.h"

#include <algorithm>
#include <cstring>

namespace beam {

std::vector<std::uint8_t> shown(const Layer& layer) {
  std::vector<std::uint8_t> rgb(layer.light.size());
  std::transform(layer.light.begin(), layer.light.end(), rgb.begin(), shown_level);
  return rgb;
}

namespace {

// A screen row made into RGB at S pixels each way: each index's S pixels copied whole from a
// table of them.
template <int S>
void expand_row(const std::uint8_t* indices, int width, const std::uint8_t* patterns,
                std::uint8_t* to) {
  for (int x = 0; x < width; ++x, to += 3 * S)
    std::memcpy(to, patterns + indices[x] * 3 * S, 3 * S);
}

void expand_row(const std::uint8_t* indices, int width, const std::uint8_t* patterns, int s,
                std::uint8_t* to) {
  switch (s) {
    case 1:
      return expand_row<1>(indices, width, patterns, to);
    case 2:
      return expand_row<2>(indices, width, patterns, to);
    case 3:
      return expand_row<3>(indices, width, patterns, to);
    case 4:
      return expand_row<4>(indices, width, patterns, to);
  }
  for (int x = 0; x < width; ++x, to += 3 * s)
    std::memcpy(to, patterns + indices[x] * 3 * s, 3 * s);
}

// Each layer row over its screen row: shown and, with a fade factor (out of 65536), faded.
template <bool fading>
void compose_rows(std::span<const std::uint8_t> screen, int screen_width, int screen_height,
                  const std::array<g80::Rgb, 256>& palette, std::uint16_t* light_rows, int width,
                  int s, std::uint16_t factor, std::span<std::uint8_t> rgb) {
  const std::size_t row_bytes = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> patterns(static_cast<std::size_t>(256) * 3 * s);
  for (int i = 0; i < 256; ++i)
    for (int k = 0; k < s; ++k) {
      std::uint8_t* p = &patterns[(static_cast<std::size_t>(i) * s + k) * 3];
      p[0] = palette[i].red;
      p[1] = palette[i].green;
      p[2] = palette[i].blue;
    }
  std::vector<std::uint8_t> screen_row(row_bytes);
  for (int y = 0; y < screen_height; ++y) {
    expand_row(&screen[static_cast<std::size_t>(y) * screen_width], screen_width, patterns.data(),
               s, screen_row.data());
    for (int k = 0; k < s; ++k) {
      const std::size_t row = static_cast<std::size_t>(y) * s + k;
      std::uint16_t* light = light_rows + row * row_bytes;
      std::uint8_t* out = &rgb[row * row_bytes];
      const std::uint8_t* base = screen_row.data();
      // In signed 16-bit steps, which SSE2 takes eight at a time: the level is the light over
      // 16 up to 255, the saturation's.
      for (std::size_t i = 0; i < row_bytes; ++i) {
        const std::uint16_t v = light[i];
        const auto level = static_cast<std::int16_t>(std::min<int>(v >> 4, 255));
        out[i] = static_cast<std::uint8_t>(std::min<int>(base[i] + level, 255));
        if constexpr (fading)
          light[i] = static_cast<std::uint16_t>((static_cast<std::uint32_t>(v) * factor) >> 16);
      }
    }
  }
}

}  // namespace

void compose(std::span<const std::uint8_t> screen, int screen_width, int screen_height,
             const std::array<g80::Rgb, 256>& palette, const Layer& layer,
             std::span<std::uint8_t> rgb) {
  // Only read: the rows are handed on as writable for the fading form's sake.
  compose_rows<false>(screen, screen_width, screen_height, palette,
                      const_cast<std::uint16_t*>(layer.light.data()), layer.width, layer.scale, 0,
                      rgb);
}

void compose_and_fade(std::span<const std::uint8_t> screen, int screen_width, int screen_height,
                      const std::array<g80::Rgb, 256>& palette, Layer& layer, double persistence,
                      std::span<std::uint8_t> rgb) {
  compose_rows<true>(screen, screen_width, screen_height, palette, layer.light.data(), layer.width,
                     layer.scale, fade_factor(persistence), rgb);
}

}  // namespace beam
