// The overlay is drawn over the screen while it waits, and the key that closes it is taken whole
// and leaves the screen, the palette and the drawing state as they were.
#include "platform/text_overlay.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "tests/support/screen_checks.h"

namespace platform {
namespace {

using headless::Script;

std::vector<std::uint8_t> before, during;
Rgb colour_1_before{};
bool heading_seen = false, last_line_seen = false;
int code_after = -1;

constexpr OverlayLine lines[] = {{"Keys", true}, {"F1  load"}, {""}, {"?   this list"}};

void picture() {
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  setrgbpalette(1, 0, 20, 0);
  setcolor(1);
  line(0, 0, 639, 479);
  setfillstyle(SOLID_FILL, 4);
  bar(300, 200, 340, 260);
  setcolor(2);
}

// Where the box's first text line starts: 4 lines of 10 pixels and the margins, centred.
constexpr int box_height = 4 * 10 + 2 * 12 + 2, box_width = 13 * 8 + 2 * 12 + 2;
constexpr int box_x = (640 - box_width) / 2, box_y = (480 - box_height) / 2;
constexpr int text_x = box_x + 13, text_y = box_y + 13;

void presented() {
  if (framebuffer().at(box_x, box_y) != 15) return;  // a frame without the box
  during.assign(framebuffer().pixels.begin(), framebuffer().pixels.end());
  heading_seen = support::shows_text(text_x, text_y, "Keys", 14);
  last_line_seen = support::shows_text(text_x, text_y + 30, "?   this list", 15);
}

TEST(TextOverlay, ShowsItsLinesUntilAKeyThenPutsTheScreenBack) {
  before.clear();
  code_after = -1;
  headless::Options options;
  options.presented = presented;
  const auto out = headless::run(
      Script{}.extended(scan::F10).key('z'),
      [] {
        picture();
        before.assign(framebuffer().pixels.begin(), framebuffer().pixels.end());
        colour_1_before = framebuffer().palette[1];
        show_overlay(lines);
        EXPECT_EQ(
            std::vector<std::uint8_t>(framebuffer().pixels.begin(), framebuffer().pixels.end()),
            before);
        EXPECT_EQ(framebuffer().palette[1], colour_1_before);
        EXPECT_EQ(getcolor(), 2);
        code_after = getch();  // F10 was taken whole: the next key is 'z'
      },
      options);
  EXPECT_EQ(code_after, 'z');
  EXPECT_FALSE(out.exited);
  ASSERT_FALSE(during.empty());
  EXPECT_NE(during, before);
  EXPECT_TRUE(heading_seen);
  EXPECT_TRUE(last_line_seen);
  EXPECT_EQ(during[(box_y + 5) * 640 + box_x + 5], 0);
  // Over the drawn line and bar only the box shows; outside it the picture stays.
  EXPECT_EQ(during[240 * 640 + 320], 0);
  EXPECT_EQ(before[0], 1);
  EXPECT_EQ(during[0], 1);
}

}  // namespace
}  // namespace platform
