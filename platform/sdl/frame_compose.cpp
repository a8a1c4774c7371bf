// Index framebuffer + palette + pointer -> ARGB8888 (see frame_compose.h).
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

void convert_rows(const Framebuffer& frame, const Argb& argb, std::uint32_t* out, int pitch) {
  const std::uint8_t* in = frame.pixels.data();
  for (int y = 0; y < screen_height; ++y, in += screen_width, out += pitch) {
    for (int x = 0; x < screen_width; ++x) out[x] = argb[in[x] & 15];
  }
}

// Each shape pixel: index AND (screen bit ? 15 : 0), then XOR (cursor bit ? 15 : 0).
void compose_pointer(const Framebuffer& frame, const PointerView& pointer, const Argb& argb,
                     std::uint32_t* out, int pitch) {
  const int left = pointer.x - pointer.hot_x;
  const int top = pointer.y - pointer.hot_y;
  for (int row = std::max(0, -top); row < 16 && top + row < screen_height; ++row) {
    const int y = top + row;
    for (int col = std::max(0, -left); col < 16 && left + col < screen_width; ++col) {
      const int x = left + col;
      const unsigned bit = 0x8000u >> col;
      const unsigned and_mask = (pointer.screen_mask[row] & bit) ? 15u : 0u;
      const unsigned xor_mask = (pointer.cursor_mask[row] & bit) ? 15u : 0u;
      out[y * pitch + x] = argb[((frame.at(x, y) & and_mask) ^ xor_mask) & 15];
    }
  }
}

}  // namespace

void compose_frame(const Framebuffer& frame, const PointerView& pointer, std::uint32_t* out,
                   int pitch) {
  const Argb argb = palette_argb(frame.palette);
  convert_rows(frame, argb, out, pitch);
  if (pointer.visible) compose_pointer(frame, pointer, argb, out, pitch);
}

bool same_pointer(const PointerView& a, const PointerView& b) {
  if (!a.visible || !b.visible) return a.visible == b.visible;
  return a.x == b.x && a.y == b.y && a.hot_x == b.hot_x && a.hot_y == b.hot_y &&
         std::equal(a.screen_mask, a.screen_mask + 16, b.screen_mask) &&
         std::equal(a.cursor_mask, a.cursor_mask + 16, b.cursor_mask);
}

}  // namespace platform::sdl
