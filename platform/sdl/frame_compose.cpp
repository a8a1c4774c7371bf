// Index framebuffer + pointer + palette -> ARGB8888 (see frame_compose.h).
#include "frame_compose.h"

#include <algorithm>
#include <array>

namespace platform::sdl {
namespace {

using Argb = std::array<std::uint32_t, 16>;

Argb palette_argb(const std::array<Rgb, 16>& palette) {
  Argb argb{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const Rgb& c = palette[i];
    argb[i] = 0xFF000000u | std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
  }
  return argb;
}

}  // namespace

void compose_frame(const Framebuffer& frame, std::uint32_t* out, int pitch) {
  static std::array<std::uint8_t, screen_width * screen_height> shown;
  shown = frame.pixels;
  compose_pointer(shown.data());
  const Argb argb = palette_argb(frame.palette);
  const std::uint8_t* in = shown.data();
  for (int y = 0; y < screen_height; ++y, in += screen_width, out += pitch) {
    for (int x = 0; x < screen_width; ++x) out[x] = argb[in[x] & 15];
  }
}

bool same_pointer(const PointerView& a, const PointerView& b) {
  if (!a.visible || !b.visible) return a.visible == b.visible;
  return a.x == b.x && a.y == b.y && a.hot_x == b.hot_x && a.hot_y == b.hot_y &&
         std::equal(a.screen_mask, a.screen_mask + 16, b.screen_mask) &&
         std::equal(a.cursor_mask, a.cursor_mask + 16, b.cursor_mask);
}

}  // namespace platform::sdl
