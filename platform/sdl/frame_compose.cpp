// Index framebuffer + pointer + palette -> ARGB8888 (see frame_compose.h).
#include "platform/sdl/frame_compose.h"

#include <array>
#include <bit>
#include <cstring>

namespace platform::sdl {
namespace {

// ARGB8888 of every pair of neighbouring indices (the first index in the low four bits of the
// pair number), laid out as the two pixels lie in memory: the conversion looks up and stores two
// pixels at a time, which halves the work per frame.
using PairTable = std::array<std::uint64_t, 256>;

std::uint32_t argb(const Rgb& c) {
  return 0xFF000000u | std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
}

PairTable pair_table(const std::array<Rgb, 16>& palette) {
  PairTable pairs{};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const std::uint64_t first = argb(palette[i & 15]), second = argb(palette[i >> 4]);
    pairs[i] =
        std::endian::native == std::endian::little ? first | second << 32 : first << 32 | second;
  }
  return pairs;
}

// One row of indices to ARGB8888 (screen_width is even).
void convert_row(const std::uint8_t* in, std::uint32_t* out, const PairTable& pairs) {
  for (int x = 0; x < screen_width; x += 2) {
    const std::uint64_t two = pairs[(in[x] & 15) | (in[x + 1] & 15) << 4];
    std::memcpy(out + x, &two, sizeof two);
  }
}

// The screen's indices with the pointer composed on, as they are shown.
std::array<std::uint8_t, screen_width * screen_height> shown;

}  // namespace

void compose_lit_frame(const Framebuffer& frame, const LightLayer& layer, std::uint32_t* out,
                       int pitch) {
  shown = frame.pixels;
  compose_pointer(shown.data());
  compose_light(shown.data(), frame.palette, layer, PixelOrder::argb32,
                reinterpret_cast<std::uint8_t*>(out), std::size_t(pitch) * sizeof *out);
}

void compose_frame(const Framebuffer& frame, std::uint32_t* out, int pitch) {
  shown = frame.pixels;
  compose_pointer(shown.data());
  const PairTable pairs = pair_table(frame.palette);
  const std::uint8_t* in = shown.data();
  for (int y = 0; y < screen_height; ++y, in += screen_width, out += pitch) {
    convert_row(in, out, pairs);
  }
}

}  // namespace platform::sdl
