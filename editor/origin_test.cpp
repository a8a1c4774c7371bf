// The origin tool (o): the crosshair wait for a left click, the snapped target and the move of
// every point of the current shape.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "editor/globals.h"
#include "editor/scenario.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

using Origin = InTempFolder;

// After `setup`, o with the pointer at (sx, sy), the button states `waits` (none of them a left
// button alone), then a left click at (cx, cy).
Script& origin_click(Script& script, int sx, int sy, std::initializer_list<int> waits, int cx,
                     int cy) {
  rest(script, sx, sy, 1).key('o').mouse(sx, sy).mouse(sx, sy);
  for (int buttons : waits) script.mouse(cx, cy, buttons);
  script.mouse(cx, cy, left);
  return rest(script, cx, cy, 3);
}

TEST_F(Origin, MovesEveryPointByTheClickedOffset) {
  Script script;
  drag(script, 230, 232, 300, 300, left);  // point (304, 296)
  origin_click(script, 300, 300, {0, right, 3, 4}, 301, 299);
  run_editor(script);
  // At grid 3 the click snaps to (296, 296) without the gestures' 8: delta (-72, -64).
  ASSERT_EQ(last_vector[0], 2);
  EXPECT_EQ(vectorlist[0][0][0], 224 - 72);
  EXPECT_EQ(vectorlist[0][0][1], 232 - 64);
  EXPECT_EQ(vectorlist[0][1][0], 304 - 72);
  EXPECT_EQ(vectorlist[0][1][1], 296 - 64);
  EXPECT_EQ(vectorlist[0][1][2], 1);
  // Redrawn: the moved line is there, the old one gone.
  EXPECT_EQ(pixel(232, 232), 1);
  EXPECT_EQ(pixel(152, 168), 1);
  EXPECT_EQ(count_colour(300, 290, 310, 300, 1), 0);
}

TEST_F(Origin, AClickOnTheCrossingOrAStartRightOfTheDrawingAreaChangesNothing) {
  const struct {
    const char* what;
    int start_x;  // where o is pressed
    int click_x, click_y;
  } cases[] = {
      {"a click on the crossing", 300, 227, 239},
      {"started right of the drawing area", 460, 100, 100},
  };
  for (const auto& c : cases) {
    Script script;
    drag(script, 230, 232, 300, 300, left);
    run_editor(origin_click(script, c.start_x, 300, {}, c.click_x, c.click_y));
    EXPECT_EQ(vectorlist[0][0][0], 224) << c.what;
    EXPECT_EQ(vectorlist[0][0][1], 232) << c.what;
    EXPECT_EQ(vectorlist[0][1][0], 304) << c.what;
    EXPECT_TRUE(platform::pointer_view().visible) << c.what;
  }
}

TEST_F(Origin, GridFourMovesInSteps16AndNeverLeavesYAlone) {
  Script script;
  rest(script.extended(scan::F6), 600, 390, 1);
  run_editor(origin_click(script, 300, 300, {}, 231, 239));
  // (224, 224): deltax 0, deltay 8, an odd multiple of 8.
  ASSERT_EQ(last_vector[0], 1);
  EXPECT_EQ(vectorlist[0][0][0], 224);
  EXPECT_EQ(vectorlist[0][0][1], 240);
}

TEST_F(Origin, StatusShowsTheSnappedTargetWhileWaiting) {
  Script script;
  rest(script, 300, 300, 1)
      .key('o')
      .mouse(300, 300)
      .mouse(300, 300)
      .mouse(251, 203)
      .mouse(251, 203);
  run_editor(script);                                  // ends while the tool waits
  EXPECT_TRUE(shows_text(500, 16, "x= 24 y= 32", 1));  // (248, 200) from the crossing
  EXPECT_TRUE(shows_text(500, 32, "length=0", 1));
  EXPECT_EQ(count_colour(1, 200, 450, 200, 1), 0);  // the crosshair lines are XORed away
  EXPECT_EQ(count_colour(248, 1, 248, 450, 1), 0);
}

}  // namespace
}  // namespace vexdraw

namespace vexdraw {
namespace {

using namespace testing;

// A frame the window would present, and whether the tool (which hides the pointer) was running.
struct ToolFrame {
  std::array<std::uint8_t, platform::screen_width * platform::screen_height> pixels;
  bool in_tool;
};
std::vector<ToolFrame> tool_frames;

void take_tool_frame() {
  tool_frames.push_back({platform::framebuffer().pixels, !platform::pointer_view().visible});
}

constexpr int line_start = 1, line_end = 450;

// Whether some row (horizontal) or column of the drawing area differs from `before` along the
// whole length of a crosshair line, but for the one pixel where the lines cross.
bool shows_line(const ToolFrame& frame, const ToolFrame& before, bool horizontal) {
  for (int across = line_start; across <= line_end; ++across) {
    int differing = 0;
    for (int along = line_start; along <= line_end; ++along) {
      const int px = horizontal ? along : across, py = horizontal ? across : along;
      const int at = py * platform::screen_width + px;
      if (frame.pixels[at] != before.pixels[at]) ++differing;
    }
    if (differing >= line_end - line_start) return true;
  }
  return false;
}

TEST_F(Origin, EveryPresentedFrameShowsBothCrosshairLines) {
  tool_frames.clear();
  Script script;
  rest(script, 300, 300, 2).key('o');
  for (const auto& [px, py] :
       {std::pair{300, 300}, {310, 300}, {320, 290}, {320, 290}, {200, 150}}) {
    for (int k = 0; k < 3; ++k) script.mouse(px, py);
  }
  script.mouse(200, 150, left);
  rest(script, 200, 150, 3);
  Options options;
  options.presented = take_tool_frame;
  run_editor(script, options);
  std::size_t first = 0;
  while (first < tool_frames.size() && !tool_frames[first].in_tool) ++first;
  ASSERT_GT(first, 0u);
  ASSERT_LT(first, tool_frames.size());
  const ToolFrame& before = tool_frames[first - 1];
  int checked = 0;
  bool cross_seen = false;
  for (std::size_t k = first; k < tool_frames.size() && tool_frames[k].in_tool; ++k) {
    const bool h = shows_line(tool_frames[k], before, true);
    const bool v = shows_line(tool_frames[k], before, false);
    cross_seen = cross_seen || h || v;
    if (!cross_seen) continue;  // the tool's first poll comes before its first lines
    EXPECT_TRUE(h && v) << "frame " << k << (h ? ": no vertical line" : ": no horizontal line");
    ++checked;
  }
  EXPECT_GE(checked, 10);
}

}  // namespace
}  // namespace vexdraw
