// The presented picture: indices through the palette into rows of any pitch, the pointer
// composed into the picture (clipped at the screen's corners) and never into the framebuffer.
#include "platform/sdl/frame_compose.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/far_memory.h"
#include "platform/graphics.h"
#include "platform/test_display.h"

namespace platform::sdl {
namespace {

constexpr int pitch = screen_width + 3;  // a padded row, as a locked texture may have
constexpr std::uint32_t guard = 0x12345678;

struct Picture {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(pitch * screen_height, guard);
  std::uint32_t at(int x, int y) const { return pixels[y * pitch + x]; }
  bool padding_untouched() const {
    for (int y = 0; y < screen_height; ++y) {
      for (int x = screen_width; x < pitch; ++x) {
        if (at(x, y) != guard) return false;
      }
    }
    return true;
  }
};

Picture compose() {
  Picture picture;
  compose_frame(framebuffer(), picture.pixels.data(), pitch);
  return picture;
}

std::uint32_t argb(int index) {
  const Rgb& c = framebuffer().palette[index];
  return 0xFF000000u | std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
}

void call_driver(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0, std::uint16_t dx = 0,
                 std::uint16_t es = 0) {
  Registers in{ax, bx, cx, dx, 0, 0, 0, 0}, out{};
  SegmentRegisters segments{es, 0, 0, 0};
  int86x(0x33, &in, &out, &segments);
}

class FrameCompose : public testing::GraphicsScreen {
 protected:
  // A pointer that inverts all of its 16x16 pixels, hot spot (hx, hy), shown at (x, y).
  void show_square_pointer(int x, int y, int hx, int hy) {
    mouse_driver_set_present(true);
    call_driver(0);
    static std::uint16_t square[32];
    for (int row = 0; row < 16; ++row) square[row] = square[16 + row] = 0xFFFF;
    const FarAddress at = far_address(square, sizeof square);
    call_driver(9, std::uint16_t(hx), std::uint16_t(hy), at.offset, at.segment);
    mouse_driver_move_to(x, y);
    call_driver(1);
  }
};

TEST_F(FrameCompose, IndicesGoThroughThePalette) {
  for (int x = 0; x < 16; ++x) putpixel(x, 100, x);
  setrgbpalette(3, 63, 0, 21);
  const Picture picture = compose();
  for (int x = 0; x < 16; ++x) EXPECT_EQ(picture.at(x, 100), argb(x)) << x;
  EXPECT_EQ(picture.at(3, 100), 0xFFFF0055u);
  EXPECT_EQ(picture.at(639, 479), argb(0));
  EXPECT_TRUE(picture.padding_untouched());
}

// Neighbouring pixels are converted as a pair: every ordered pair of indices, on a padded row.
TEST_F(FrameCompose, EveryPairOfNeighboursConverts) {
  for (int k = 0; k < 256; ++k) {
    putpixel(2 * k, 200, k & 15);
    putpixel(2 * k + 1, 200, k >> 4);
  }
  setrgbpalette(9, 1, 2, 3);
  const Picture picture = compose();
  for (int k = 0; k < 256; ++k) {
    EXPECT_EQ(picture.at(2 * k, 200), argb(k & 15)) << k;
    EXPECT_EQ(picture.at(2 * k + 1, 200), argb(k >> 4)) << k;
  }
  EXPECT_TRUE(picture.padding_untouched());
}

TEST_F(FrameCompose, PointerIsComposedIntoThePictureOnly) {
  setfillstyle(SOLID_FILL, 1);
  bar(100, 100, 200, 200);
  show_square_pointer(150, 150, 0, 0);
  const Picture picture = compose();
  EXPECT_EQ(picture.at(150, 150), argb(1 ^ 15));
  EXPECT_EQ(picture.at(165, 165), argb(1 ^ 15));
  EXPECT_EQ(picture.at(166, 166), argb(1));
  EXPECT_EQ(getpixel(150, 150), 1);
}

TEST_F(FrameCompose, TheLightLayerIsAddedAtItsScaleIntoRowsOfAnyPitch) {
  putpixel(1, 0, 4);  // red: 0xAA0000
  LightLayer layer{2, std::vector<std::uint8_t>(1280 * 960 * 3, 0)};
  layer.rgb[3 * 3 + 0] = 0x70;  // layer pixel (3, 0), over the red screen pixel (1, 0)
  layer.rgb[3 * 3 + 2] = 0x05;
  layer.rgb[(959 * 1280 + 1279) * 3 + 1] = 0x33;
  constexpr int lit_pitch = 1280 + 5;
  std::vector<std::uint32_t> out(std::size_t(lit_pitch) * 960, guard);
  compose_lit_frame(framebuffer(), layer, out.data(), lit_pitch);
  EXPECT_EQ(out[2], 0xFFAA0000u);
  EXPECT_EQ(out[3], 0xFFFF0005u);  // clamped at 255
  EXPECT_EQ(out[lit_pitch + 3], 0xFFAA0000u);
  EXPECT_EQ(out[959 * lit_pitch + 1279], 0xFF003300u);
  EXPECT_EQ(out[1280], guard);
  EXPECT_EQ(framebuffer().at(1, 0), 4);
}

TEST_F(FrameCompose, PointerIsClippedAtTheCorners) {
  const struct {
    int x, y, hot_x, hot_y;
  } cases[] = {{0, 0, 15, 15}, {639, 479, 0, 0}, {639, 0, 0, 15}, {0, 479, 15, 0}};
  for (const auto& c : cases) {
    show_square_pointer(c.x, c.y, c.hot_x, c.hot_y);
    const Picture picture = compose();
    EXPECT_EQ(picture.at(c.x, c.y), argb(15)) << c.x << "," << c.y;
    EXPECT_TRUE(picture.padding_untouched()) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace platform::sdl
