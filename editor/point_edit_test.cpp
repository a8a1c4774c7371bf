// Scenario tests of editing the points already drawn, through the real loop: Ctrl + drag picks
// and moves a point, Shift + click inserts one into a vector, Ctrl + right click deletes one,
// Ctrl + click right of the box recolours the selected point, Tab and Shift+Tab step the
// selection and `n` retypes the point. Each change is one undo step; the selection is marked on
// the screen and ends with its point or its shape.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editor/bank_document.h"
#include "editor/gesture_math.h"
#include "editor/globals.h"
#include "editor/scenario.h"
#include "editor/selection.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/shift_state.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;
using PointEdit = InTempFolder;
using Points = std::vector<std::array<int, 3>>;
using Steps = std::function<void(Script&)>;

constexpr int ctrl = platform::shift_flag::ctrl;
constexpr int shift = platform::shift_flag::left_shift;
constexpr int mark_colour = 15;

int sx(int column) { return snap_column(column, 3); }
int sy(int row) { return snap_row(row, 3); }

Points shape_points() {
  Points points;
  for (int k = 0; k < last_vector[current]; ++k)
    points.push_back(
        {vectorlist[current][k][0], vectorlist[current][k][1], vectorlist[current][k][2]});
  return points;
}

// A gesture with `buttons` and the `held` shift flags from (x0, y0) to (x1, y1), let go there.
// Each place is held for enough polls that the gesture's own loop sees it twice whichever poll
// point of the pass takes the press.
Script& gesture(Script& script, int x0, int y0, int x1, int y1, int buttons, int held) {
  script.mouse(x0, y0, buttons, held)
      .mouse(x0, y0, buttons, held)
      .mouse(x1, y1, buttons, held)
      .mouse(x1, y1, buttons, held)
      .mouse(x1, y1, buttons, held);
  return rest(script, x1, y1, 2);
}
Script& click(Script& script, int px, int py, int buttons, int held) {
  return gesture(script, px, py, px, py, buttons, held);
}
Script& press(Script& script, int code) { return rest(script.key(code), rest_x, rest_y, 2); }
Script& press_extended(Script& script, int code) {
  return rest(script.extended(code), rest_x, rest_y, 2);
}

// The drawing of every test: the start point, a line to P1, a line to P2 and a move to P3.
constexpr int p1x = 296, p1y = 296, p2x = 296, p2y = 200, p3x = 200, p3y = 200;
const Points drawn = {
    {224, 232, 0}, {sx(p1x), sy(p1y), 1}, {sx(p2x), sy(p2y), 1}, {sx(p3x), sy(p3y), 0}};

void draw_shape(Script& script) {
  rest(script, rest_x, rest_y, 2);
  drag(script, 230, 232, p1x, p1y, left);
  drag(script, p1x, p1y, p2x, p2y, left);
  drag(script, p2x, p2y, p3x, p3y, right);
}

struct Edited {
  Points points;
  int selected;
  std::size_t undo_steps;
  Outcome out;
};

Edited run(const std::vector<Steps>& parts) {
  Script script;
  for (const Steps& part : parts) part(script);
  Edited result;
  result.out = run_editor(rest(script, rest_x, rest_y, 2));
  EXPECT_FALSE(result.out.exited);
  result.points = shape_points();
  result.selected = selected_point();
  result.undo_steps = undo_steps();
  return result;
}

// Runs `setup` and then `change`; returns the run after the change, having checked that the
// change made exactly one undo step, which gives back the points as they were before it.
Edited one_step(const Steps& setup, const Steps& change, const char* what) {
  const Edited before = run({setup});
  const Edited undone = run({setup, change, [](Script& s) { press(s, platform::ctrl('z')); }});
  EXPECT_EQ(undone.points, before.points) << what << ": undone";
  const Edited after = run({setup, change});  // last, so that its screen is the one left
  EXPECT_EQ(after.undo_steps, before.undo_steps + 1) << what;
  return after;
}

// The small square around (px, py) in the mark's colour.
bool marked(int px, int py) {
  for (int d = -3; d <= 3; ++d) {
    if (pixel(px + d, py - 3) != mark_colour || pixel(px + d, py + 3) != mark_colour ||
        pixel(px - 3, py + d) != mark_colour || pixel(px + 3, py + d) != mark_colour)
      return false;
  }
  return true;
}

TEST_F(PointEdit, TheDrawingOfTheTests) {
  EXPECT_EQ(run({draw_shape}).points, drawn);
  EXPECT_EQ(run({draw_shape}).selected, -1) << "drawing selects nothing";
}

TEST_F(PointEdit, CtrlDragMovesTheNearestPointToTheSnappedPointer) {
  // Pressed 8 pixels above P1 (as snapped), let go further on.
  const Edited after = one_step(
      draw_shape, [](Script& s) { gesture(s, p1x + 2, p1y - 5, 352, 344, left, ctrl); }, "a move");
  Points want = drawn;
  want[1] = {sx(352), sy(344), 1};
  EXPECT_EQ(after.points, want);
  EXPECT_EQ(after.selected, 1);
  EXPECT_TRUE(marked(sx(352), sy(344)));
  EXPECT_EQ(pixel(304, 250), 0) << "the old line to P2 is gone";
  EXPECT_EQ(after.out.titles.back().find('*') != std::string::npos, true);
}

TEST_F(PointEdit, CtrlDragMovesTheStartPointAndAMovePoint) {
  Edited after = one_step(
      draw_shape, [](Script& s) { gesture(s, 224, 232, 160, 160, left, ctrl); }, "point 0");
  Points want = drawn;
  want[0] = {sx(160), sy(160), 0};
  EXPECT_EQ(after.points, want);
  after = one_step(
      draw_shape, [](Script& s) { gesture(s, p3x, p3y, 120, 300, left, ctrl); }, "a move point");
  want = drawn;
  want[3] = {sx(120), sy(300), 0};
  EXPECT_EQ(after.points, want);
  EXPECT_EQ(after.selected, 3);
}

TEST_F(PointEdit, TheBandsFollowThePointerWhileTheButtonIsHeld) {
  // The bands from P0 and to P2 in the lines' colour 1, seen in a presented frame mid-drag around
  // the middle of the band to P2, where the drawing has nothing.
  static bool band_seen;
  band_seen = false;
  Options options;
  options.presented = [] {
    if (b == 1 && count_colour(322, 262, 342, 282, 1) > 0) band_seen = true;
  };
  Script script;
  draw_shape(script);
  gesture(script, p1x, p1y, 352, 344, left, ctrl);
  run_editor(script, options);
  EXPECT_TRUE(band_seen);
  EXPECT_EQ(shape_points()[1], (std::array<int, 3>{360, 344, 1}));
}

TEST_F(PointEdit, ACtrlClickSelectsWithoutMovingAPointOffTheGrid) {
  // `n` puts P2 off the grid; a Ctrl click on it selects it and leaves it there.
  const Steps off_grid = [](Script& s) {
    draw_shape(s);
    press(s, '\t');
    press(s, '\t');
    press(s, '\t');
    s.key('n').line("77").line("29").line("");  // (301, 203) on the screen
    rest(s, rest_x, rest_y, 2);
    press(s, '\t');  // the selection moves on to P3
  };
  const Edited before = run({off_grid});
  ASSERT_EQ(before.points[2], (std::array<int, 3>{301, 203, 1}));
  ASSERT_EQ(before.selected, 3);
  const Edited after = run({off_grid, [](Script& s) { click(s, 300, 200, left, ctrl); }});
  EXPECT_EQ(after.points, before.points);
  EXPECT_EQ(after.selected, 2);
  EXPECT_EQ(after.undo_steps, before.undo_steps) << "no undo step";
  EXPECT_TRUE(marked(301, 203));
}

TEST_F(PointEdit, NoPointNearOrNoModifierLeavesThePointsToTheDrawingGestures) {
  // Far from every point: the Ctrl drag does nothing at all.
  Edited after = run({draw_shape, [](Script& s) { gesture(s, 260, 260, 100, 100, left, ctrl); }});
  EXPECT_EQ(after.points, drawn);
  EXPECT_EQ(after.selected, -1);
  // Alt is no modifier of these gestures: a plain drag, which appends a point.
  after = run({draw_shape,
               [](Script& s) { gesture(s, p1x, p1y, 100, 100, left, platform::shift_flag::alt); }});
  Points want = drawn;
  want.push_back({sx(100), sy(100), 1});
  EXPECT_EQ(after.points, want);
}

TEST_F(PointEdit, ShiftClickInsertsIntoTheNearestVector) {
  const struct {
    const char* what;
    int px, py, buttons;
    int at;  // where the new point lands
    int colour;
  } cases[] = {
      // On the line from P1 to P2 (colour 1 from the drag), a little off it: a line point.
      {"a line point into a line", 300, 248, left, 2, 1},
      // The move from P2 to P3: a line point takes colour 1.
      {"a line point into a move", 248, 202, left, 3, 1},
      {"a move point into a line", 300, 248, right, 2, 0},
      // Near the line from P0 to P1 and nowhere near the others.
      {"a move point into the first vector", 262, 262, right, 1, 0},
  };
  for (const auto& c : cases) {
    const Edited after = one_step(
        draw_shape, [&c](Script& s) { click(s, c.px, c.py, c.buttons, shift); }, c.what);
    Points want = drawn;
    want.insert(want.begin() + c.at, {sx(c.px), sy(c.py), c.colour});
    EXPECT_EQ(after.points, want) << c.what;
    EXPECT_EQ(after.selected, c.at) << c.what;
  }
}

TEST_F(PointEdit, ShiftClickKeepsALineOfItsColourAndRefusesWhenFullOrFar) {
  // A line drawn in colour 4 (picked from its swatch) gets a colour 4 point.
  Edited after = run({[](Script& s) {
    rest(s, rest_x, rest_y, 2);
    click(s, 480, 90, left, 0);
    drag(s, 230, 232, 296, 232, left);
    click(s, 264, 234, left, shift);
  }});
  EXPECT_EQ(after.points, (Points{{224, 232, 0}, {sx(264), sy(234), 4}, {sx(296), 232, 4}}));
  // Far from every vector: nothing.
  after = run({draw_shape, [](Script& s) { click(s, 100, 400, left, shift); }});
  EXPECT_EQ(after.points, drawn);
  // A full shape refuses the point as the drawing gestures do.
  std::string content = "100\n224\n232\n0\n";
  for (int k = 1; k < 100; ++k) content += "300\n232\n1\n";
  write_file("full.g80", content);
  after = run({[](Script& s) {
    rest(s, rest_x, rest_y, 1).extended(scan::F1).line("full.g80");
    click(s, 260, 234, left, shift);
  }});
  EXPECT_EQ(after.points.size(), 100u);
  EXPECT_EQ(after.points[1], (std::array<int, 3>{300, 232, 1}));
  EXPECT_TRUE(shows_text(500, 96, "SHAPE FULL!", 4));
}

TEST_F(PointEdit, CtrlRightClickDeletesThePointButNeverTheStartPoint) {
  const Edited after = one_step(
      draw_shape, [](Script& s) { click(s, p2x + 4, p2y + 5, right, ctrl); }, "a delete");
  EXPECT_EQ(after.points, (Points{drawn[0], drawn[1], drawn[3]}));
  for (const std::array<int, 2> at : {std::array<int, 2>{224, 232}, std::array<int, 2>{260, 300}}) {
    const Edited none = run({draw_shape, [at](Script& s) { click(s, at[0], at[1], right, ctrl); }});
    EXPECT_EQ(none.points, drawn) << at[0] << "," << at[1];
  }
}

TEST_F(PointEdit, DeleteKeepsTheSelectionOnItsPointOrEndsItWithIt) {
  const Steps select_p3 = [](Script& s) {
    draw_shape(s);
    click(s, p3x, p3y, left, ctrl);
  };
  Edited after = run({select_p3, [](Script& s) { click(s, p1x, p1y, right, ctrl); }});
  EXPECT_EQ(after.selected, 2) << "P3 is now point 2";
  EXPECT_TRUE(marked(drawn[3][0], drawn[3][1]));
  after = run({select_p3, [](Script& s) { click(s, p3x, p3y, right, ctrl); }});
  EXPECT_EQ(after.selected, -1);
}

TEST_F(PointEdit, CtrlClickRightOfTheBoxRecoloursTheSelectedPoint) {
  const Steps select_p1 = [](Script& s) {
    draw_shape(s);
    click(s, p1x, p1y, left, ctrl);
  };
  const struct {
    int px, py, colour;
  } cases[] = {{480, 20 * 6 + 10, 6}, {480, 20 * 13 + 10, 13}, {600, 390, 0}};
  for (const auto& c : cases) {
    const Edited after = one_step(
        select_p1, [&c](Script& s) { click(s, c.px, c.py, left, ctrl); }, "a recolour");
    Points want = drawn;
    want[1][2] = c.colour;
    EXPECT_EQ(after.points, want);
    EXPECT_EQ(color, 1) << "the drawing colour stays";
  }
  // With no point selected it does nothing.
  const Edited none = run({draw_shape, [](Script& s) { click(s, 480, 130, left, ctrl); }});
  EXPECT_EQ(none.points, drawn);
  EXPECT_EQ(color, 1);
}

TEST_F(PointEdit, TabAndShiftTabStepTheSelectionRound) {
  const struct {
    const char* keys;  // 't' Tab, 'b' Shift+Tab
    int selected;
  } cases[] = {{"t", 0}, {"tt", 1}, {"tttt", 3}, {"ttttt", 0}, {"b", 3}, {"tb", 3}, {"ttb", 0}};
  for (const auto& c : cases) {
    const std::string keys = c.keys;
    const Edited after = run({draw_shape, [keys](Script& s) {
                                for (char k : keys) {
                                  if (k == 't')
                                    press(s, '\t');
                                  else
                                    press_extended(s, scan::ShiftTab);
                                }
                              }});
    EXPECT_EQ(after.selected, c.selected) << c.keys;
    EXPECT_EQ(after.points, drawn);
    EXPECT_EQ(after.undo_steps, 3u) << "a selection is no change of the bank";
    EXPECT_TRUE(marked(drawn[c.selected][0], drawn[c.selected][1])) << c.keys;
  }
}

TEST_F(PointEdit, NRetypesTheSelectedPoint) {
  const Steps select_p2 = [](Script& s) {
    draw_shape(s);
    click(s, p2x, p2y, left, ctrl);
  };
  // P2 at (304, 200) on the screen is at x= 80 y= 32 in the side panel: from the start point
  // (224, 232), y growing upwards. The prompts show it so and take the answers so.
  Edited after = one_step(
      select_p2, [](Script& s) { rest(s.key('n').line("-40").line("").line(" 9 "), 600, 390); },
      "n");
  Points want = drawn;
  want[2] = {184, drawn[2][1], 9};
  EXPECT_EQ(after.points, want);
  EXPECT_EQ(after.out.console.substr(after.out.console.find("x (")),
            "x (80): -40\ny (32): \ncolor (1):  9 \n");
  after = run({select_p2, [](Script& s) { s.key('n').line("").line("50").line(""); }});
  want[2] = {drawn[2][0], 182, drawn[2][2]};
  EXPECT_EQ(after.points, want);
}

TEST_F(PointEdit, NRefusesNumbersOutOfRangeAndEscapeCancelsAll) {
  const Steps select_p2 = [](Script& s) {
    draw_shape(s);
    click(s, p2x, p2y, left, ctrl);
  };
  Edited after = run({select_p2, [](Script& s) {
                        s.key('n').line("32544").line("12x").line("-32992").line("");
                        s.line("16").line("15");
                      }});
  Points want = drawn;
  want[2] = {-32768, drawn[2][1], 15};  // the least x the store holds
  EXPECT_EQ(after.points, want);
  const std::string asked = after.out.console.substr(after.out.console.find("x ("));
  EXPECT_EQ(asked,
            "x (80): 32544\nx must be a whole number from -32992 to 32543.\n"
            "x (80): 12x\nx must be a whole number from -32992 to 32543.\n"
            "x (80): -32992\ny (32): \n"
            "color (1): 16\ncolor must be a whole number from 0 to 15.\n"
            "color (1): 15\n");
  // Escape at the last prompt forgets the two answers before it.
  after = run({select_p2, [](Script& s) { s.key('n').line("1").line("2").key(27); }});
  EXPECT_EQ(after.points, drawn);
  EXPECT_EQ(after.selected, 2);
  // Without a selected point `n` asks nothing.
  after = run({draw_shape, [](Script& s) { press(s, 'n'); }});
  EXPECT_EQ(after.out.console.find("x ("), std::string::npos);
}

TEST_F(PointEdit, TheSelectionEndsWithItsPointOrItsShape) {
  write_file("other.g80", "2\n224\n232\n0\n100\n100\n3\n");
  const Steps select_last = [](Script& s) {
    draw_shape(s);
    press(s, 'c');
    click(s, p3x, p3y, left, ctrl);
  };
  const struct {
    const char* what;
    Steps then;
    int selected;
  } cases[] = {
      {"F7", [](Script& s) { press_extended(s, scan::F7); }, -1},
      {"Delete", [](Script& s) { press_extended(s, scan::Delete); }, -1},
      {"F8", [](Script& s) { press_extended(s, scan::F8); }, -1},
      {"'.'", [](Script& s) { press(s, '.'); }, -1},
      {"paste", [](Script& s) { press(s, 'p'); }, -1},
      {"F10", [](Script& s) { press_extended(s, scan::F10); }, -1},
      {"F4", [](Script& s) { press_extended(s, scan::F4); }, -1},
      {"F4 and F3 back",
       [](Script& s) {
         press_extended(s, scan::F4);
         press_extended(s, scan::F3);
       },
       -1},
      {"a load", [](Script& s) { rest(s.extended(scan::F1).line("other.g80"), rest_x, rest_y, 2); },
       -1},
      {"a line point drawn", [](Script& s) { drag(s, 100, 100, 120, 120, left); }, 3},
      {"the origin tool",
       [](Script& s) {
         press(s, 'o');
         click(s, 240, 240, left, 0);
       },
       3},
      {"space", [](Script& s) { press(s, ' '); }, 3},
  };
  for (const auto& c : cases) {
    const Edited after = run({select_last, c.then});
    EXPECT_EQ(after.selected, c.selected) << c.what;
  }
  // An undo of the insert removes the inserted point, and with it the selection.
  const Edited undone = run({draw_shape, [](Script& s) {
                               click(s, 300, 248, left, shift);
                               press(s, platform::ctrl('z'));
                             }});
  EXPECT_EQ(undone.points, drawn);
  EXPECT_EQ(undone.selected, -1);
}

}  // namespace
}  // namespace vexdraw
