// Scenario tests of the main loop: start-up, the gestures with snapping and the length gauge,
// the colour pick and the key tables, run through the real loop on the headless backend.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "editor/globals.h"
#include "editor/scenario.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/line_walk.h"
#include "platform/mouse_driver.h"

namespace vexdraw {
namespace {

using namespace testing;
using platform::headless::Options;
namespace scan = platform::scan;

// The position and length lines, empty after a redraw until the pointer moves.
bool status_block_empty() { return count_colour(500, 0, 639, 40, 0) == 140 * 41; }
bool warning_line_empty() { return count_colour(500, 96, 639, 112, 0) == 140 * 17; }

using Loop = InTempFolder;

// The run ends when the script does, so exited is false here. The pointer rests at (218, 238)
// because the status line shows x - 218 and 238 - y, which gives 0 and 0.
TEST_F(Loop, StartsWithTheMouseMessageAndTheStartState) {
  Script script;
  rest(script, 218, 238, 2);
  const Outcome out = run_editor(script);
  EXPECT_FALSE(out.exited);
  EXPECT_EQ(out.console, "Mouse Driver/Mouse present.\n2 button mouse. ");
  EXPECT_EQ(color, 1);
  EXPECT_EQ(grid, 3);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(all, 0);
  EXPECT_EQ(rotation, 0);
  EXPECT_FLOAT_EQ(zoom, 1.0f);
  EXPECT_STREQ(filename, "No file loaded");
  EXPECT_EQ(last_vector[0], 1);
  // The crosshair centre on the axes' crossing reads 0, 0.
  EXPECT_TRUE(shows_text(500, 16, "x=  0 y=  0", 1));
  EXPECT_TRUE(shows_text(500, 32, "length=0", 1));
  EXPECT_TRUE(shows_text(500, 48, "sprite=0", 1));
  EXPECT_TRUE(shows_text(500, 64, "vectors= 1", 5));
  EXPECT_TRUE(shows_text(500, 80, "color= 1", 1));
}

// init_mouse waits for a key after its message, so the script has to supply one. It runs ahead of
// install_vga, which is why graphics must still be inactive when the program exits.
TEST_F(Loop, NoMouseEndsWithItsMessageBeforeGraphics) {
  Options options;
  options.mouse_present = false;
  const Outcome out = run_editor(Script().key('x'), options);
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 1);
  EXPECT_EQ(out.console, "Mouse Driver/Mouse not detected. \n [Hit Any Key]");
  EXPECT_FALSE(platform::graphics_active());
}

TEST_F(Loop, GraphicsFailureEndsWithTheInitgraphMessage) {
  Options options;
  options.graphics_ok = false;
  const Outcome out = run_editor(Script().mouse(100, 100), options);
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 1);
  // rfind with position 0 can match at the very start alone, so this is a prefix test. The text of
  // the graphics error after the prefix is left open, apart from its closing newline.
  EXPECT_EQ(out.console.rfind("Mouse Driver/Mouse present.\n2 button mouse. initgraph error: ", 0),
            0u)
      << out.console;
  EXPECT_EQ(out.console.back(), '\n');
}

TEST_F(Loop, F9QuitsWithStatusOne) {
  Script script;
  rest(script, 100, 100, 1).extended(scan::F9);
  rest(script, 100, 100, 3);
  const Outcome out = run_editor(script);
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 1);
  EXPECT_FALSE(platform::graphics_active());
}

// Grid keys from the start value 3 to `target`.
Script& set_grid(Script& script, int target) {
  for (int g = 3; g > target; --g) rest(script.extended(scan::F5), rest_x, rest_y, 1);
  for (int g = 3; g < target; ++g) rest(script.extended(scan::F6), rest_x, rest_y, 1);
  return rest(script, rest_x, rest_y, 1);
}

// Both coordinates are rounded down to a multiple of 2, 4, 8 or 16 for grid 1 to 4, then 8 is
// added to x. At grid 4, raw (231, 239) goes to (224, 224) and is stored as (232, 224). A left
// gesture stores the drawing colour, a right gesture 0.
TEST_F(Loop, GesturesAppendSnappedPoints) {
  const struct {
    int grid, raw_x, raw_y, buttons, x, y, colour;
  } cases[] = {
      {1, 101, 101, left, 108, 100, 1},  {2, 103, 103, left, 108, 100, 1},
      {3, 103, 103, left, 104, 96, 1},   {4, 231, 239, left, 232, 224, 1},
      {4, 100, 300, right, 104, 288, 0}, {1, 301, 51, right, 308, 50, 0},
  };
  for (const auto& c : cases) {
    Script script;
    set_grid(script, c.grid);
    drag(script, 200, 200, c.raw_x, c.raw_y, c.buttons);
    run_editor(script);
    ASSERT_EQ(last_vector[0], 2) << "grid " << c.grid;
    EXPECT_EQ(vectorlist[0][1][0], c.x) << "grid " << c.grid;
    EXPECT_EQ(vectorlist[0][1][1], c.y) << "grid " << c.grid;
    EXPECT_EQ(vectorlist[0][1][2], c.colour) << "grid " << c.grid;
    EXPECT_TRUE(shows_text(500, 64, "vectors= 2", 5));
  }
}

TEST_F(Loop, GridFourPointsMissBothAxes) {
  Script script;
  set_grid(script, 4);
  for (int raw : {216, 220, 230, 238, 245}) drag(script, raw, raw, raw, raw, left);
  run_editor(script);
  ASSERT_EQ(last_vector[0], 6);
  // Point 0 is skipped since it is the start point (224, 232), which lies on both axes. With 224 =
  // 14 * 16 and 232 = 14 * 16 + 8, a grid 4 x has the remainder 8 and y the remainder 0, so
  // neither can match.
  for (int k = 1; k < 6; ++k) {
    EXPECT_EQ(vectorlist[0][k][0] % 16, 8);
    EXPECT_EQ(vectorlist[0][k][1] % 16, 0);
    EXPECT_NE(vectorlist[0][k][0], 224);
    EXPECT_NE(vectorlist[0][k][1], 232);
  }
}

// The line runs from the shape's last point, not from where the button went down: 224 to 316 + 8 =
// 324 is 101 pixels, both ends counted, and a gauge of 100. After the release the status shows the
// raw pointer again, 316 - 218 = 98.
TEST_F(Loop, LeftDragDrawsTheLineAndShowsTheStatus) {
  Script script;
  set_grid(script, 2);
  drag(script, 230, 232, 316, 232, left);
  rest(script, 316, 232, 2);
  run_editor(script);
  EXPECT_EQ(count_colour(224, 232, 324, 232, 1), 101);
  EXPECT_TRUE(shows_text(500, 16, "x= 98 y=  6", 1));
  EXPECT_TRUE(shows_text(500, 32, "length=100", 1));
  EXPECT_TRUE(shows_text(500, 48, "sprite=0", 1));
}

// While the button is held, x is taken from the snapped point: 324 - 218 = 106, not the 98 of the
// raw pointer. length still has its start value 0, as the gesture has not ended.
TEST_F(Loop, StatusInsideAGestureShowsTheSnappedPositionAndTheLastGauge) {
  Script script;
  set_grid(script, 2);
  script.mouse(230, 232, left).mouse(230, 232, left).mouse(316, 232, left).mouse(316, 232, left);
  run_editor(script);  // ends with the button still held
  EXPECT_TRUE(shows_text(500, 16, "x=106 y=  6", 1));
  EXPECT_TRUE(shows_text(500, 32, "length=0", 1));
  EXPECT_EQ(last_vector[0], 1);
}

// A shape file whose shape 0 is only its start point at (ax, ay).
void write_anchor_file(int ax, int ay) {
  std::string content = "1\n" + std::to_string(ax) + "\n" + std::to_string(ay) + "\n0\n";
  write_file("anchor.g80", content);
}

// The warning starts at a gauge of 255: (252, -32) is about 254.02 long and gives 254, (252, -40)
// about 255.15 and gives 255. The gauge need not equal the pixel distance, as 255 pixels from the
// odd anchor give 252. Drags may end right of the drawing area because pass tests x when a gesture
// starts.
TEST_F(Loop, LengthGaugeAndItsWarning) {
  const struct {
    int anchor_x, grid, raw_x, raw_y, gauge;
    bool warning;
  } cases[] = {
      {224, 2, 316, 232, 100, false},  // 100 px right
      {225, 3, 472, 232, 252, false},  // 255 px right, from a loaded odd anchor
      {224, 3, 472, 232, 256, true},   // 256 px right
      {224, 2, 316, 332, 141, false},  // the diagonal to (324, 332)
      {224, 2, 468, 200, 254, false},  // (252, -32): accepted
      {224, 2, 468, 192, 255, true},   // (252, -40): too long
  };
  for (const auto& c : cases) {
    write_anchor_file(c.anchor_x, 232);
    Script script;
    rest(script, rest_x, rest_y, 1).extended(scan::F1).line("anchor.g80");
    set_grid(script, c.grid);
    drag(script, 230, 232, c.raw_x, c.raw_y, left);
    rest(script, rest_x, rest_y, 2);
    run_editor(script);
    EXPECT_EQ(length, c.gauge) << c.raw_x << "," << c.raw_y;
    EXPECT_TRUE(shows_text(500, 32, "length=" + std::to_string(c.gauge), 1));
    EXPECT_EQ(last_vector[0], 2);  // appended either way
    EXPECT_EQ(vectorlist[0][1][2], 1);
    EXPECT_EQ(shows_text(500, 96, "TOO LONG!", 4), c.warning) << c.gauge;
    EXPECT_EQ(warning_line_empty(), !c.warning);
  }
}

// F3 at shape 0 stays on shape 0 but still redraws, which is what the second run uses. The red
// belongs to the screen alone: the stored colour is 1, so the redraw paints as many pixels in
// colour 1 as were red before.
TEST_F(Loop, TooLongLineStaysRedUntilTheNextRedraw) {
  Script script;
  set_grid(script, 2);
  drag(script, 230, 232, 468, 192, left);  // gauge 255
  run_editor(script);
  const int red_before = count_colour(224, 192, 476, 232, 4);
  EXPECT_GT(red_before, 200);
  EXPECT_EQ(count_colour(224, 192, 476, 232, 1), 0);

  Script again;
  set_grid(again, 2);
  drag(again, 230, 232, 468, 192, left);
  again.extended(scan::F3);  // a redraw: the same shape, now in its stored colour
  rest(again, rest_x, rest_y, 2);
  run_editor(again);
  EXPECT_EQ(count_colour(224, 192, 476, 232, 4), 0);
  EXPECT_EQ(count_colour(224, 192, 476, 232, 1), red_before);
}

TEST_F(Loop, ColourPickOnASwatchAndOnTheBlackBackground) {
  Script script;
  // At x = 480 the press is past drawing_area_width, so pass calls colour_pick instead of a
  // gesture. The swatches are 20 rows high: colour 12 begins at row 240, and 250 is its middle.
  script.mouse(480, 20 * 12 + 10, left);  // the swatch of colour 12
  rest(script, rest_x, rest_y, 2);
  drag(script, 230, 232, 300, 232, left);
  run_editor(script);
  EXPECT_EQ(color, 12);
  EXPECT_EQ(vectorlist[0][1][2], 12);
  EXPECT_TRUE(shows_text(500, 80, "color= 12", 12));

  Script black;
  black.mouse(455, 300, left);
  rest(black, rest_x, rest_y, 2);
  drag(black, 230, 232, 300, 232, left);
  run_editor(black);
  EXPECT_EQ(color, 0);
  ASSERT_EQ(last_vector[0], 2);
  EXPECT_EQ(vectorlist[0][1][2], 0);  // a move point
  EXPECT_TRUE(shows_text(500, 80, "color= 0", 0));
}

TEST_F(Loop, BothButtonsOrTheMiddleButtonStartNothing) {
  // The button state is a bit mask: 1 left, 2 right, 4 middle. pass compares it with exactly 1 and
  // 2, so combinations such as 3 or 5 match neither test.
  for (int buttons : {3, 4, 5, 6}) {
    Script script;
    script.mouse(300, 300, buttons).mouse(320, 300, buttons).mouse(320, 300, buttons);
    rest(script, 320, 300, 2);
    run_editor(script);
    EXPECT_EQ(last_vector[0], 1) << buttons;
    EXPECT_EQ(count_colour(0, 9, 447, 455, 1), 0) << buttons;
  }
}

// No poll with the buttons up lies between the two gestures. The first ends at the change to right
// and stores (304, 232) in colour 1; the second runs on from there and stores (304, 296) in colour
// 0.
TEST_F(Loop, ReleasingLeftForRightStartsTheRightGestureAtOnce) {
  Script script;
  script.mouse(230, 232, left).mouse(300, 232, left).mouse(300, 232, right).mouse(300, 300, right);
  rest(script, 300, 300, 3);
  run_editor(script);
  ASSERT_EQ(last_vector[0], 3);
  EXPECT_EQ(vectorlist[0][1][2], 1);
  EXPECT_EQ(vectorlist[0][2][2], 0);
  EXPECT_EQ(vectorlist[0][2][1], 296);
}

TEST_F(Loop, FullShapeRefusesTheGesturesPointAndSaysSo) {
  std::string content = "100\n224\n232\n0\n";
  // The start point plus 99 more fills the shape's 100 places. They share one spot, so the shape
  // leaves nothing in colour 1 beyond pixel (224, 232), and the count below can start at (225,
  // 233).
  for (int k = 1; k < 100; ++k) content += "224\n232\n1\n";
  write_file("full.g80", content);
  Script script;
  rest(script, rest_x, rest_y, 1).extended(scan::F1).line("full.g80");
  rest(script, rest_x, rest_y, 1);
  drag(script, 230, 232, 300, 300, left);
  drag(script, 230, 232, 300, 300, right);
  run_editor(script);
  EXPECT_EQ(last_vector[0], 100);
  EXPECT_EQ(last_vector[1], 1);
  EXPECT_EQ(vectorlist[1][0][0], 224);
  EXPECT_TRUE(shows_text(500, 96, "SHAPE FULL!", 4));
  EXPECT_EQ(count_colour(225, 233, 447, 455, 1), 0);  // no line drawn to the refused point
}

// Delete takes away the start point too, so there is no last point to draw from. The gesture uses
// its own end (304, 296) as the start; had it used the press position, length would not be 0.
TEST_F(Loop, GestureOnAnEmptyShapeStartsAtThePointerAndMakesPointZero) {
  Script script;
  rest(script, rest_x, rest_y, 1).extended(scan::Delete);
  drag(script, 230, 232, 300, 300, left);
  rest(script, rest_x, rest_y, 2);
  run_editor(script);
  ASSERT_EQ(last_vector[0], 1);
  EXPECT_EQ(vectorlist[0][0][0], 304);
  EXPECT_EQ(vectorlist[0][0][1], 296);
  EXPECT_EQ(vectorlist[0][0][2], 1);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(count_colour(0, 9, 447, 455, 1), 1);  // the one-pixel line to itself
}

struct KeyCase {
  const char* name;
  std::vector<int> extended;
  int16 current, grid;
  bool redraws;
};

// The lists go one press past the bound: 77 presses of F4 lead from 0 to 77 and the 78th changes
// nothing; three of F5 take the grid from 3 to 2, 1 and 1 again.
TEST_F(Loop, ShapeAndGridKeysStopAtTheirBoundsAndRedraw) {
  const KeyCase cases[] = {
      {"F3 at 0", {scan::F3}, 0, 3, true},
      {"F4 to 77 and once more", std::vector<int>(78, scan::F4), 77, 3, true},
      {"F5 to 1 and once more", {scan::F5, scan::F5, scan::F5}, 0, 1, true},
      {"F6 to 4 and once more", {scan::F6, scan::F6}, 0, 4, true},
      {"up and down arrows do nothing", {scan::Up, scan::Down}, 0, 3, false},
  };
  for (const auto& c : cases) {
    Script script;
    rest(script, rest_x, rest_y, 1);
    for (int code : c.extended) rest(script.extended(code), rest_x, rest_y, 1);
    rest(script, rest_x, rest_y, 2);
    run_editor(script);
    EXPECT_EQ(current, c.current) << c.name;
    EXPECT_EQ(grid, c.grid) << c.name;
    // A redraw empties the position and length lines, and with the pointer at rest messages does
    // not run again. The sprite line tells the two painters apart as well: colour 5 after a
    // redraw, colour 1 from messages.
    EXPECT_EQ(status_block_empty(), c.redraws) << c.name;
    EXPECT_TRUE(shows_text(500, 48, "sprite=" + std::to_string(c.current), c.redraws ? 5 : 1))
        << c.name;
  }
}

// Two presses of the extended key `scan_code` after start-up, the pointer resting at (100, 100).
void press_twice(int scan_code) {
  Script script;
  rest(script, 100, 100, 1);
  script.extended(scan_code).extended(scan_code);
  rest(script, 100, 100, 2);
  run_editor(script);
}

TEST_F(Loop, EraseKeysStopAtTheirFloors) {
  press_twice(scan::F7);
  EXPECT_EQ(last_vector[0], 1);

  press_twice(scan::Delete);
  EXPECT_EQ(last_vector[0], 0);
  EXPECT_TRUE(shows_text(500, 64, "vectors= 0", 5));
}

TEST_F(Loop, F8RedrawsWhileDotLeavesTheOldShapeOnTheScreen) {
  // -1 stands for F8, which is an extended key and has no character. Both keys cut the shape to
  // its start point and zero point 1; the dot leaves the screen alone, so the old count 2 and the
  // old line stay visible.
  for (int reset_key : {-1, int{'.'}}) {
    Script script;
    drag(script, 230, 232, 300, 232, left);
    if (reset_key < 0)
      script.extended(scan::F8);
    else
      script.key(reset_key);
    rest(script, 300, 232, 3);
    run_editor(script);
    EXPECT_EQ(last_vector[0], 1);
    EXPECT_EQ(vectorlist[0][1][0], 0);
    const bool redrawn = reset_key < 0;
    EXPECT_EQ(shows_text(500, 64, "vectors= 1", 5), redrawn);
    EXPECT_EQ(shows_text(500, 64, "vectors= 2", 5), !redrawn);
    EXPECT_EQ(count_colour(225, 232, 304, 232, 1) > 0, !redrawn);
  }
}

TEST_F(Loop, F10ErasesEveryShapeAndKeepsCurrent) {
  Script script;
  script.extended(scan::F4);
  drag(script, 230, 232, 300, 232, left);
  script.key('c').extended(scan::F10);
  rest(script, 300, 232, 2);
  run_editor(script);
  EXPECT_EQ(current, 1);
  for (int s = 0; s < shape_count; ++s) EXPECT_EQ(last_vector[s], 1);
  EXPECT_EQ(scratchlast, 2);
}

TEST_F(Loop, CopyAndPaste) {
  Script script;
  drag(script, 230, 232, 300, 232, left);
  script.key('c').extended(scan::F4).key('p');
  rest(script, 300, 232, 2);
  run_editor(script);
  EXPECT_EQ(current, 1);
  ASSERT_EQ(last_vector[1], 2);
  EXPECT_EQ(vectorlist[1][1][0], 304);
  EXPECT_TRUE(shows_text(500, 64, "vectors= 2", 5));
  EXPECT_EQ(count_colour(224, 232, 304, 232, 1), 81);  // the pasted shape is drawn

  Script empty;
  // p replaces the shape even when nothing has been copied: the empty scratch, reset with the
  // other globals at the start of this run, brings the count from 1 to 0.
  rest(empty, 100, 100, 1).key('p');
  rest(empty, 100, 100, 2);
  run_editor(empty);
  EXPECT_EQ(last_vector[0], 0);
  EXPECT_TRUE(shows_text(500, 64, "vectors= 0", 5));
}

TEST_F(Loop, OtherCharactersAndAScanCodeAsCharacterDoNothing) {
  Script script;
  rest(script, 100, 100, 1);
  // 59, 66 and 83 are the scan codes of F1, F8 and Delete, and 'H' is that of the up arrow.
  // Without the leading 0 code they are ordinary characters and must not run those keys' actions.
  for (int code : {int{'x'}, int{'1'}, int{'E'}, int{'H'}, 59, 66, 83})
    rest(script.key(code), 100, 100, 1);  // ';' 'B' 'S'
  rest(script, 100, 100, 2);
  const Outcome out = run_editor(script);
  EXPECT_EQ(last_vector[0], 1);
  EXPECT_EQ(vectorlist[0][0][0], 224);
  EXPECT_FALSE(status_block_empty());                                       // no redraw happened
  EXPECT_EQ(out.console, "Mouse Driver/Mouse present.\n2 button mouse. ");  // no dialogue
}

}  // namespace
}  // namespace vexdraw

namespace vexdraw {
namespace {

using namespace testing;

// A frame the window would present, with the band that should be in it.
struct BandFrame {
  std::array<std::uint8_t, platform::screen_width * platform::screen_height> pixels;
  bool in_gesture;  // the gestures hide the pointer while the button is held
  int from_x, from_y, to_x, to_y;
};
std::vector<BandFrame> band_frames;

void take_band_frame() {
  // The band starts at the shape's last point, so a scenario using this must keep at least one
  // point in the current shape; with none the index would be -1.
  const int n = last_vector[current];
  band_frames.push_back({platform::framebuffer().pixels, !platform::pointer_view().visible,
                         vectorlist[current][n - 1][0], vectorlist[current][n - 1][1], x, y});
}

// Every pixel of the band's line differs from the screen before the gesture (XOR never leaves a
// pixel as it was).
bool shows_band(const BandFrame& frame, const BandFrame& before) {
  bool all = true;
  platform::walk_line(frame.from_x, frame.from_y, frame.to_x, frame.to_y, [&](int px, int py) {
    const int at = py * platform::screen_width + px;
    all = all && frame.pixels[at] != before.pixels[at];
  });
  return all;
}

TEST_F(Loop, EveryPresentedFrameOfAHeldGestureShowsItsRubberBand) {
  for (const int button : {left, right}) {
    SCOPED_TRACE(button == left ? "line" : "move");
    band_frames.clear();
    Script script;
    rest(script, rest_x, rest_y, 2);
    // Three polls at each position, and one position twice in a row, so the band is also tested
    // while the pointer stands still.
    for (const auto& [px, py] :
         {std::pair{260, 260}, {270, 262}, {280, 270}, {280, 270}, {290, 280}, {300, 290}}) {
      for (int k = 0; k < 3; ++k) script.mouse(px, py, button);
    }
    rest(script, 300, 290, 3);
    Options options;
    options.presented = take_band_frame;
    run_editor(script, options);
    std::size_t first = 0;  // the first frame of the gesture
    while (first < band_frames.size() && !band_frames[first].in_gesture) ++first;
    ASSERT_GT(first, 0u);
    ASSERT_LT(first, band_frames.size());
    const BandFrame& before = band_frames[first - 1];
    int checked = 0;
    bool band_seen = false;
    for (std::size_t k = 0; k < band_frames.size(); ++k) {
      const BandFrame& frame = band_frames[k];
      if (!frame.in_gesture) continue;
      // Once the band has been seen, each later frame of the gesture must show it, which catches a
      // frame taken between erasing and redrawing.
      band_seen = band_seen || shows_band(frame, before);
      if (!band_seen) continue;  // the gesture's first poll comes before its first band
      EXPECT_TRUE(shows_band(frame, before)) << "frame " << k;
      ++checked;
    }
    EXPECT_GE(checked, 10);
  }
}

std::vector<unsigned long> band_frame_times;
// Appends to both lists, so that one index serves both; clear them together.
void take_timed_band_frame() {
  take_band_frame();
  band_frame_times.push_back(platform::headless::virtual_time_ms());
}

// The band is shown by the frame that answers the press, before the gesture's first wait, so a
// press reaches the screen within a frame whether or not the pointer moved just before.
TEST_F(Loop, TheFrameThatAnswersAPressShowsTheBand) {
  for (const int button : {left, right}) {
    SCOPED_TRACE(button == left ? "line" : "move");
    band_frames.clear();
    band_frame_times.clear();
    Script script;
    rest(script, rest_x, rest_y, 2);
    script.mouse(262, 258).mouse(260, 260, button).mouse(260, 260, button);
    rest(script, 260, 260, 2);
    Options options;
    options.presented = take_timed_band_frame;
    run_editor(script, options);
    std::size_t first = 0;
    while (first < band_frames.size() && !band_frames[first].in_gesture) ++first;
    ASSERT_GT(first, 0u);
    ASSERT_LT(first, band_frames.size());
    std::size_t banded = first;
    while (banded < band_frames.size() && !shows_band(band_frames[banded], band_frames[first - 1]))
      ++banded;
    ASSERT_LT(banded, band_frames.size()) << "no frame shows the band";
    // Virtual time moves on with waits, so equal times mean that no wait lies between the
    // gesture's first frame and the first frame with the band.
    EXPECT_EQ(band_frame_times[banded], band_frame_times[first]);
  }
}

}  // namespace
}  // namespace vexdraw
