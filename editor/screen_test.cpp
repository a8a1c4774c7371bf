// The editor screen: box, dot grid, axes, swatches, legend, title and the drawing of the current
// shape with its move points hidden, marked, or marked and joined.
#include <gtest/gtest.h>

#include <string>

#include "editor/globals.h"
#include "editor/scenario.h"
#include "platform/keyboard.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

using Screen = InTempFolder;

Outcome start(int grid_keys_down = 0, int grid_keys_up = 0) {
  Script script;
  rest(script, rest_x, rest_y, 1);
  for (int i = 0; i < grid_keys_down; ++i) rest(script.extended(scan::F5), rest_x, rest_y, 1);
  for (int i = 0; i < grid_keys_up; ++i) rest(script.extended(scan::F6), rest_x, rest_y, 1);
  return run_editor(rest(script, rest_x, rest_y, 2));
}

TEST_F(Screen, BoxAxesAndSwatches) {
  start();
  for (auto [px, py] : {std::pair{0, 8}, {448, 8}, {0, 456}, {448, 456}, {0, 300}, {300, 456}})
    EXPECT_EQ(pixel(px, py), 8) << px << "," << py;
  EXPECT_EQ(pixel(449, 8), 0);
  EXPECT_EQ(count_colour(1, 232, 448, 232, 8), 448);  // the horizontal axis
  EXPECT_EQ(count_colour(224, 8, 224, 456, 8), 449);  // the vertical axis
  EXPECT_EQ(pixel(0, 232), 8);                        // the box edge
  for (int i = 1; i <= 15; ++i) {
    EXPECT_EQ(pixel(470, 20 * i + 1), i) << i;
    EXPECT_EQ(pixel(490, 20 * i + 19), i) << i;
    EXPECT_EQ(pixel(480, 20 * i), i) << i;  // drawn over the last row of the one before
  }
  EXPECT_EQ(pixel(480, 320), 15);
  EXPECT_EQ(pixel(480, 321), 0);
  EXPECT_EQ(pixel(469, 100), 0);
  EXPECT_EQ(pixel(491, 100), 0);
}

TEST_F(Screen, DotGridForEveryGrid) {
  const struct {
    int down, up, grid, spacing, dots_per_row, rows, last_x, last_y;
  } cases[] = {
      {2, 0, 1, 2, 224, 228, 446, 454},
      {1, 0, 2, 4, 112, 114, 444, 452},
      {0, 0, 3, 8, 56, 57, 440, 448},
      {0, 1, 4, 16, 28, 29, 432, 448},
  };
  for (const auto& c : cases) {
    start(c.down, c.up);
    ASSERT_EQ(grid, c.grid);
    // The first row lies at y = 0, above the box.
    EXPECT_EQ(count_colour(0, 0, 639, 0, 8), c.dots_per_row) << c.spacing;
    EXPECT_EQ(pixel(c.last_x, 0), 8);
    EXPECT_EQ(pixel(c.last_x + 1, 0), 0);
    // A dot column: one dot per row, and the box's bottom edge; the top edge (y = 8) and the
    // axis (y = 232) add one each where they are no dot row.
    const int edges = 1 + (8 % c.spacing != 0) + (232 % c.spacing != 0);
    EXPECT_EQ(count_colour(c.spacing, 0, c.spacing, 479, 8), c.rows + edges) << c.spacing;
    EXPECT_EQ(pixel(c.last_x, c.last_y), 8);
    EXPECT_EQ(pixel(c.spacing + 1, c.spacing + 8 + 1), 0);
  }
}

TEST_F(Screen, LegendFileNameAndTitle) {
  start();
  const char* legend[] = {"a= all moves",  "h= un/hide moves", "o= set origin",  "c= copy",
                          "p= paste",      "F1= load file",    "F2= save file",  "F3= sprite -",
                          "F4= sprite +",  "F5= grid -",       "F6= grid +",     "F7= erase",
                          "F8= delete",    "F9= quit",         "F10= erase ALL", "SPC= test G-80",
                          "e= export G-80"};
  for (int k = 0; k < 17; ++k)
    EXPECT_TRUE(shows_text(500, 120 + 16 * k, legend[k], 7)) << legend[k];
  EXPECT_EQ(count_colour(500, 392, 639, 410, 7), 0);  // nothing below the 17th line
  EXPECT_TRUE(shows_text(10, 470, "No file loaded", 7));
  EXPECT_TRUE(shows_text(470, 420, "Marvane Editor", 4));
  EXPECT_TRUE(shows_text(470, 452, "vex toolkit", 4));
}

TEST_F(Screen, RedrawLeavesThePositionLinesEmptyAndTheShapeNumberInMagenta) {
  start(1);
  EXPECT_EQ(count_colour(500, 0, 639, 40, 0), 140 * 41);
  EXPECT_TRUE(shows_text(500, 48, "sprite=0", 5));
  EXPECT_TRUE(shows_text(500, 64, "vectors= 1", 5));
  EXPECT_TRUE(shows_text(500, 80, "color= 1", 1));
}

// One line point to (304, 232), then a move point to (304, 296); then `keys`, each a redraw.
Outcome draw_with_move(const std::string& keys) {
  Script script;
  drag(script, 230, 232, 300, 232, left);
  drag(script, 230, 232, 300, 300, right);
  rest(script.extended(scan::F3), rest_x, rest_y, 1);  // a redraw with the start values
  for (char k : keys) rest(script.key(k), rest_x, rest_y, 1);
  return run_editor(rest(script, rest_x, rest_y, 2));
}

bool marked(int px, int py) {
  return pixel(px - 2, py - 2) == 15 && pixel(px + 2, py + 2) == 15 &&
         pixel(px - 2, py + 2) == 15 && pixel(px + 2, py - 2) == 15;
}

TEST_F(Screen, MovePointsHiddenMarkedOrJoined) {
  const struct {
    const char* keys;
    bool markers, joined;
  } cases[] = {
      {"", false, false},  {"h", true, false},   {"ha", true, true},
      {"a", false, false}, {"hh", false, false},
  };
  for (const auto& c : cases) {
    draw_with_move(c.keys);
    EXPECT_EQ(count_colour(225, 232, 303, 232, 1), 79) << c.keys;  // the line point
    EXPECT_EQ(marked(224, 232), c.markers) << c.keys;              // the start point is a move
    EXPECT_EQ(marked(304, 296), c.markers) << c.keys;
    EXPECT_EQ(count_colour(304, 233, 304, 293, 14) == 61, c.joined) << c.keys;
    EXPECT_EQ(count_colour(0, 9, 447, 455, 14) == 0, !c.joined) << c.keys;
    EXPECT_EQ(count_colour(0, 9, 447, 455, 15) == 0, !c.markers) << c.keys;
  }
}

TEST_F(Screen, ALinePointZeroDrawsOnePixel) {
  write_file("first.g80", "1\n100\n100\n3\n");
  Script script;
  rest(script, rest_x, rest_y, 1).extended(scan::F1).line("first.g80");
  run_editor(rest(script, rest_x, rest_y, 2));
  EXPECT_EQ(count_colour(0, 9, 447, 455, 3), 1);
  EXPECT_EQ(pixel(100, 100), 3);
  EXPECT_TRUE(shows_text(10, 470, "File: first.g80", 7));
}

}  // namespace
}  // namespace vexdraw
