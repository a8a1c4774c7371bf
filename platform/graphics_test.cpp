// The drawing operations: end points, XOR erasing, corners, clipping, text, palette, set-up.
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "platform/font.h"
#include "platform/framebuffer.h"
#include "platform/test_display.h"

namespace platform {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Exercises the drawing calls through what they leave on the screen, read back with getpixel or as
// the set of non-zero pixels that lit() collects. The Drawing tests count on a blank screen and
// the default drawing state at their start, and those that loop over cases wipe the screen with a
// bar of colour 0 in between. Shapes measured with lit() therefore need a non-zero colour on a
// background of 0. The failing set-up is tested outside the fixture because it must run without a
// backend.
Pixels lit() {
  Pixels points;
  for (int y = 0; y < screen_height; ++y) {
    for (int x = 0; x < screen_width; ++x) {
      if (getpixel(x, y) != 0) points.insert({x, y});
    }
  }
  return points;
}

class Drawing : public testing::GraphicsScreen {};

TEST_F(Drawing, LinesIncludeBothEndPoints) {
  struct Case {
    int x1, y1, x2, y2;
  };
  // Horizontal, vertical drawn upwards, exact diagonal, single point, shallow, steep, and one
  // running backwards from the bottom right corner.
  const Case cases[] = {{10, 10, 20, 10}, {5, 15, 5, 5}, {0, 0, 9, 9},        {3, 4, 3, 4},
                        {20, 10, 10, 13}, {0, 0, 3, 10}, {639, 479, 600, 470}};
  for (const auto& c : cases) {
    // Wipes the previous case; the fill colour is separate from the drawing colour, so the line is
    // still drawn in 15.
    setfillstyle(SOLID_FILL, 0);
    bar(0, 0, 639, 479);
    line(c.x1, c.y1, c.x2, c.y2);
    const Pixels points = lit();
    // One pixel per step along the longer axis, plus the start: (20, 10) to (10, 13) spans 10 by 3
    // and lights 11 pixels.
    const auto longer =
        static_cast<std::size_t>(std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)));
    EXPECT_EQ(points.size(), longer + 1) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    EXPECT_TRUE(points.contains({c.x1, c.y1}));
    EXPECT_TRUE(points.contains({c.x2, c.y2}));
  }
}

TEST_F(Drawing, XorLineDrawnTwiceLeavesTheScreenAsItWas) {
  setfillstyle(SOLID_FILL, 3);
  bar(100, 100, 300, 200);
  putpixel(200, 150, 9);  // on the line below
  // This is a copy of the pixels, not a reference, so later drawing does not change it.
  const auto before = framebuffer().pixels;
  setwritemode(XOR_PUT);
  setcolor(14);
  line(50, 50, 350, 250);
  EXPECT_NE(framebuffer().pixels, before);
  // (200, 150) is the exact midpoint of the line, so its 9 becomes 7.
  EXPECT_EQ(getpixel(200, 150), 9 ^ 14);
  line(50, 50, 350, 250);
  EXPECT_EQ(framebuffer().pixels, before);
  rectangle(120, 110, 280, 190);
  rectangle(120, 110, 280, 190);
  EXPECT_EQ(framebuffer().pixels, before) << "a corner was drawn twice";
}

TEST_F(Drawing, XorModeLeavesBarsPixelsAndTextPlain) {
  setfillstyle(SOLID_FILL, 3);
  bar(0, 0, 100, 100);
  setwritemode(XOR_PUT);
  setfillstyle(SOLID_FILL, 5);
  bar(0, 0, 10, 10);
  // XORed with the 3 beneath, the bar would read 6 here and the pixel below would read 5.
  EXPECT_EQ(getpixel(5, 5), 5);
  putpixel(20, 20, 6);
  EXPECT_EQ(getpixel(20, 20), 6);
  setcolor(12);
  outtextxy(40, 40, "#");
  int text_pixels = 0;
  for (int y = 40; y < 48; ++y) {
    for (int x = 40; x < 48; ++x) {
      // XORed text would read 12 ^ 3 = 15; only the plain text colour or the untouched background
      // may appear.
      EXPECT_TRUE(getpixel(x, y) == 12 || getpixel(x, y) == 3);
      text_pixels += getpixel(x, y) == 12;
    }
  }
  EXPECT_GT(text_pixels, 0);
}

TEST_F(Drawing, BarAndRectangleIncludeBothCornersInAnyOrder) {
  struct Corners {
    int x1, y1, x2, y2;
  };
  // The third order names the other diagonal, so x and y have to be sorted independently.
  const Corners orders[] = {{10, 20, 30, 40}, {30, 40, 10, 20}, {30, 20, 10, 40}};
  for (const auto& c : orders) {
    setfillstyle(SOLID_FILL, 0);
    bar(0, 0, 639, 479);
    setfillstyle(SOLID_FILL, 2);
    bar(c.x1, c.y1, c.x2, c.y2);
    Pixels points = lit();
    // Columns 10..30 and rows 20..40 are 21 each, as both ends count.
    EXPECT_EQ(points.size(), 21u * 21u);
    EXPECT_TRUE(points.contains({10, 20}) && points.contains({30, 40}));

    setfillstyle(SOLID_FILL, 0);
    bar(0, 0, 639, 479);
    setcolor(7);
    rectangle(c.x1, c.y1, c.x2, c.y2);
    points = lit();
    // Top and bottom have 21 pixels each; the sides have 19, because the corners already belong to
    // the horizontal lines.
    EXPECT_EQ(points.size(), 2u * 21u + 2u * 19u);
    for (const auto& corner : {std::pair{10, 20}, {30, 20}, {10, 40}, {30, 40}}) {
      EXPECT_TRUE(points.contains(corner));
    }
    EXPECT_FALSE(points.contains({20, 30}));
  }
}

TEST_F(Drawing, OnlyLinetoAndLinerelMoveTheCurrentPosition) {
  moveto(5, 6);
  line(100, 100, 200, 200);
  rectangle(1, 1, 9, 9);
  bar(300, 300, 310, 310);
  EXPECT_EQ(getx(), 5);
  EXPECT_EQ(gety(), 6);
  lineto(50, 60);
  EXPECT_EQ(getx(), 50);
  EXPECT_EQ(gety(), 60);
  linerel(-10, 5);
  EXPECT_EQ(getx(), 40);
  EXPECT_EQ(gety(), 65);
  // linerel draws up to its new position, while the moverel that follows must leave its target
  // blank.
  EXPECT_NE(getpixel(40, 65), 0);
  moverel(3, -4);
  EXPECT_EQ(getx(), 43);
  EXPECT_EQ(gety(), 61);
  EXPECT_EQ(getpixel(43, 61), 0);
}

TEST_F(Drawing, EverythingIsClippedToTheScreen) {
  // Of the columns -100..800 only 0..639 are on the screen.
  line(-100, 240, 800, 240);
  EXPECT_EQ(lit().size(), 640u);
  setfillstyle(SOLID_FILL, 0);
  bar(0, 0, 639, 479);
  setfillstyle(SOLID_FILL, 4);
  // Only columns and rows 0..3 remain, 4 by 4 pixels.
  bar(-5, -5, 3, 3);
  EXPECT_EQ(lit().size(), 16u);
  // Without clipping, these three points would index the pixel array at -1 and twice at 307200,
  // one past its last element.
  putpixel(-1, 0, 9);
  putpixel(640, 479, 9);
  putpixel(0, 480, 9);
  // The first letter is cut off at the right and bottom edges; the second starts at x = 644,
  // wholly outside.
  outtextxy(636, 476, "WW");
  EXPECT_EQ(getpixel(-1, 0), 0);
  EXPECT_EQ(getpixel(640, 0), 0);
}

TEST_F(Drawing, TextSetsGlyphPixelsOnlyWithItsTopLeftCornerAtThePoint) {
  setfillstyle(SOLID_FILL, 1);
  bar(90, 40, 130, 70);
  setcolor(12);
  outtextxy(100, 50, "HA");
  for (int i = 0; i < 2; ++i) {
    const Glyph& g = glyph("HA"[i]);
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        // The expected picture comes from the font table itself, so a redrawn glyph does not break
        // this test.
        const bool set = g[row] & (0x80 >> column);
        EXPECT_EQ(getpixel(100 + 8 * i + column, 50 + row), set ? 12 : 1);
      }
    }
  }
  // The points just left of, right of and below the 16x8 text area keep the background colour.
  EXPECT_EQ(getpixel(99, 50), 1);
  EXPECT_EQ(getpixel(116, 50), 1);
  EXPECT_EQ(getpixel(100, 58), 1);
}

TEST_F(Drawing, PaletteComponentsOf0To63ScaleTo255AndRecolourTheScreen) {
  putpixel(1, 1, 8);
  setrgbpalette(1, 0, 20, 0);
  setrgbpalette(2, 0, 30, 0);
  setrgbpalette(8, 64, 64, 0);
  const auto& palette = framebuffer().palette;
  EXPECT_EQ((std::array{palette[1].red, palette[1].green, palette[1].blue}),
            (std::array<std::uint8_t, 3>{0, 80, 0}));
  // 30 * 255 / 63 is 121 after the fraction is dropped.
  EXPECT_EQ(palette[2].green, 121);
  EXPECT_EQ((std::array{palette[8].red, palette[8].green, palette[8].blue}),
            (std::array<std::uint8_t, 3>{255, 255, 0}))
      << "components above 63 count as 63";
  // The palette change altered the colour shown, not the stored index.
  EXPECT_EQ(getpixel(1, 1), 8);
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(framebuffer().palette, default_palette());
}

TEST_F(Drawing, ColoursAboveFifteenKeepTheirLowFourBits) {
  setfillstyle(SOLID_FILL, 30);
  bar(0, 0, 0, 0);
  // 30 is 16 + 14, and the 16 is dropped.
  EXPECT_EQ(getpixel(0, 0), 14);
}

TEST_F(Drawing, SetupClearsTheScreenAndRestoresTheDrawingState) {
  setcolor(3);
  setwritemode(XOR_PUT);
  moveto(7, 7);
  line(0, 0, 100, 0);
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_TRUE(lit().empty());
  EXPECT_EQ(getcolor(), 15);
  EXPECT_EQ(getx(), 0);
  // Gives the line something to cover: copy mode leaves 15, whereas XOR would leave 6 ^ 15 = 9.
  putpixel(0, 0, 6);
  line(0, 0, 1, 0);
  EXPECT_EQ(getpixel(0, 0), 15) << "copy mode after set-up";
  restorecrtmode();
  EXPECT_FALSE(graphics_active());
  initgraph(&driver, &mode, "");
  EXPECT_TRUE(graphics_active());
}

TEST(GraphicsSetup, FailsWithoutADisplayAndReportsItOnce) {
  reset_platform();
  // Without a backend the platform has no display, which makes initgraph fail.
  set_backend(nullptr);
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  const int result = graphresult();
  EXPECT_EQ(result, grNotDetected);
  EXPECT_LT(result, 0);
  EXPECT_STRNE(grapherrormsg(result), grapherrormsg(grOk));
  // The first call used the failure up.
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_FALSE(graphics_active());
}

}  // namespace
}  // namespace platform
