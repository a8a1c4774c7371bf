// The presented picture: indices through the palette, the pointer's AND/XOR masks on colour
// indices at the hot spot, clipped at the screen edges, drawn into the copy only.
#include "frame_compose.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::sdl {
namespace {

constexpr int pitch = screen_width + 3;  // a padded row, as a locked texture may have
constexpr std::uint32_t guard = 0x12345678;

struct Picture {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(pitch * screen_height, guard);
  std::uint32_t at(int x, int y) const { return pixels[y * pitch + x]; }
};

Framebuffer grey_palette_frame() {
  Framebuffer frame;
  for (int i = 0; i < 16; ++i) {
    frame.palette[i] = {std::uint8_t(i * 16), std::uint8_t(i * 16 + 1), std::uint8_t(i * 16 + 2)};
  }
  return frame;
}

std::uint32_t argb(const Framebuffer& frame, int index) {
  const Rgb& c = frame.palette[index];
  return 0xFF000000u | std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
}

// A one-pixel pointer at shape pixel (col, row) with the given mask bits, hot spot at (hx, hy).
PointerView dot_pointer(int x, int y, int hx, int hy, int col, int row, bool and_bit,
                        bool xor_bit) {
  PointerView p{true, x, y, hx, hy, {}, {}};
  for (auto& m : p.screen_mask) m = 0xFFFF;
  if (!and_bit) p.screen_mask[row] = std::uint16_t(0xFFFF & ~(0x8000u >> col));
  if (xor_bit) p.cursor_mask[row] = std::uint16_t(0x8000u >> col);
  return p;
}

Picture compose(const Framebuffer& frame, const PointerView& pointer) {
  Picture picture;
  compose_frame(frame, pointer, picture.pixels.data(), pitch);
  return picture;
}

TEST(FrameCompose, IndicesGoThroughThePalette) {
  Framebuffer frame = grey_palette_frame();
  for (int x = 0; x < 16; ++x) frame.pixels[100 * screen_width + x] = std::uint8_t(x);
  const Picture picture = compose(frame, PointerView{});
  for (int x = 0; x < 16; ++x) EXPECT_EQ(picture.at(x, 100), argb(frame, x)) << x;
  EXPECT_EQ(picture.at(639, 479), argb(frame, 0));
  for (int y = 0; y < screen_height; ++y) {
    for (int x = screen_width; x < pitch; ++x) ASSERT_EQ(picture.at(x, y), guard);
  }
}

TEST(FrameCompose, PointerMasksActOnColourIndices) {
  const struct {
    int under;
    bool and_bit, xor_bit;
    int shown;
  } cases[] = {
      {0, true, true, 15},    // on black the pointer mask shows white
      {1, true, true, 14},    // XOR with 15
      {9, false, false, 0},   // screen mask bit clear: black
      {9, false, true, 15},   // cleared, then set
      {9, true, false, 9},    // transparent
  };
  for (const auto& c : cases) {
    Framebuffer frame = grey_palette_frame();
    frame.pixels[203 * screen_width + 105] = std::uint8_t(c.under);
    // Shape pixel (3, 5) with hot spot (1, 2) stands at position + (2, 3).
    const Picture picture = compose(frame, dot_pointer(103, 200, 1, 2, 3, 5, c.and_bit, c.xor_bit));
    EXPECT_EQ(picture.at(105, 203), argb(frame, c.shown)) << c.under;
    EXPECT_EQ(frame.at(105, 203), c.under);
  }
}

TEST(FrameCompose, InvisiblePointerDrawsNothing) {
  const Framebuffer frame = grey_palette_frame();
  PointerView pointer = dot_pointer(100, 100, 0, 0, 0, 0, true, true);
  pointer.visible = false;
  EXPECT_EQ(compose(frame, pointer).at(100, 100), argb(frame, 0));
}

TEST(FrameCompose, PointerIsClippedAtEveryEdge) {
  const Framebuffer frame = grey_palette_frame();
  PointerView full{true, 0, 0, 0, 0, {}, {}};
  for (auto& m : full.screen_mask) m = 0xFFFF;
  for (auto& m : full.cursor_mask) m = 0xFFFF;
  const struct {
    int x, y, hot_x, hot_y;
    int inside_x, inside_y;  // a screen pixel the shape covers
  } cases[] = {
      {0, 0, 15, 15, 0, 0},
      {639, 479, 0, 0, 639, 479},
      {-5, 300, 0, 0, 10, 300},
      {300, 470, 0, 0, 300, 479},
  };
  for (const auto& c : cases) {
    PointerView p = full;
    p.x = c.x, p.y = c.y, p.hot_x = c.hot_x, p.hot_y = c.hot_y;
    const Picture picture = compose(frame, p);
    EXPECT_EQ(picture.at(c.inside_x, c.inside_y), argb(frame, 15)) << c.x << "," << c.y;
    for (int y = 0; y < screen_height; ++y) {
      for (int x = screen_width; x < pitch; ++x) ASSERT_EQ(picture.at(x, y), guard);
    }
  }
}

TEST(FrameCompose, SamePointerComparesOnlyWhatIsDrawn) {
  const PointerView a = dot_pointer(10, 20, 1, 1, 0, 0, true, true);
  PointerView b = a;
  EXPECT_TRUE(same_pointer(a, b));
  b.x = 11;
  EXPECT_FALSE(same_pointer(a, b));
  b = a;
  b.cursor_mask[15] = 1;
  EXPECT_FALSE(same_pointer(a, b));
  PointerView hidden_a = a, hidden_b = b;
  hidden_a.visible = hidden_b.visible = false;
  hidden_b.x = 99;
  EXPECT_TRUE(same_pointer(hidden_a, hidden_b));
  EXPECT_FALSE(same_pointer(a, hidden_a));
}

}  // namespace
}  // namespace platform::sdl
