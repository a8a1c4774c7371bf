// Scenario tests of an SVG drawing dropped on the window: it becomes the current shape without a
// question, as one undo step, with vexsvg's warnings and report on the console; a drawing that
// vexsvg refuses leaves the bank as it was and says why; other dropped files still load as F1
// loads them.
#include "editor/drawing_drop.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/bank_document.h"
#include "editor/globals.h"
#include "editor/scenario.h"
#include "editor/selection.h"
#include "platform/keyboard.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;
using DrawingDrop = InTempFolder;

constexpr int undo_key = platform::ctrl('z');

// A square of lines in colour 15 (a white stroke) with a text element, which vexsvg skips with a
// warning naming its line.
constexpr const char* square_svg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n"
    "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"none\" stroke=\"white\"/>\n"
    "<text x=\"1\" y=\"5\">hi</text>\n"
    "</svg>\n";

// Shape 0 with a line, then shape 2 with a line: the editor is left on shape 2, its bank changed.
Script& two_shapes(Script& script) {
  rest(script, rest_x, rest_y, 2);
  drag(script, 230, 232, 300, 300, left);
  rest(script.extended(scan::F4), rest_x, rest_y, 2);
  rest(script.extended(scan::F4), rest_x, rest_y, 2);
  drag(script, 230, 232, 260, 150, left);
  return rest(script, rest_x, rest_y, 2);
}

TEST_F(DrawingDrop, BecomesTheCurrentShapeAsOneUndoStepWithoutAQuestion) {
  write_file("square.svg", square_svg);
  Script script;
  two_shapes(script).drop("square.svg");
  rest(script, rest_x, rest_y, 3);
  const Outcome out = run_editor(script);
  EXPECT_FALSE(out.exited);
  EXPECT_EQ(out.console.find("Save changes"), std::string::npos);
  EXPECT_EQ(current, 2);
  // The square fitted into the drawing box: a move to its corner, then its sides, each split in
  // two (a side of 446 pixels would wrap), as vexsvg makes shape 0 of it.
  ASSERT_EQ(last_vector[2], 11);
  const int16 expected[][3] = {{224, 232, 0}, {113, 121, 0}, {1, 9, 0}, {224, 9, 15}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vectorlist[2][k][i], expected[k][i]) << k << " " << i;
  EXPECT_EQ(last_vector[0], 2);  // the other shapes are kept
  EXPECT_NE(out.console.find("vexsvg: warning: square.svg:3: "), std::string::npos);
  EXPECT_NE(out.console.find("shape 0: 11 points, 2 moves, colours 15, largest error 0.0 px\n"),
            std::string::npos);
  EXPECT_NE(out.titles.back().find("*"), std::string::npos);
  EXPECT_EQ(undo_steps(), 3u);  // the two lines and the drop

  // One undo gives shape 2 back as it was before the drop.
  Script undone = script;
  rest(undone.key(undo_key), rest_x, rest_y, 2);
  run_editor(undone);
  EXPECT_EQ(current, 2);
  EXPECT_EQ(last_vector[2], 2);
  EXPECT_EQ(vectorlist[2][1][0], 264);
  EXPECT_EQ(vectorlist[2][1][1], 144);
}

// The dropped drawing replaces the points the selection was on, so the selection ends with them,
// even where the old points would read as a run of points inserted after the selected one (an
// empty shape's start point, which the drawing starts at too).
TEST_F(DrawingDrop, EndsTheSelection) {
  write_file("square.svg", square_svg);
  Script selected;
  rest(selected, rest_x, rest_y, 2);
  rest(selected.key('\t'), rest_x, rest_y, 2);
  run_editor(selected);
  ASSERT_EQ(selected_point(), 0);

  Script dropped = selected;
  rest(dropped.drop("square.svg"), rest_x, rest_y, 3);
  run_editor(dropped);
  ASSERT_EQ(last_vector[0], 11);
  EXPECT_EQ(selected_point(), -1);
}

// A curve retraced over itself, which simplifies down to its two ends.
std::string retraced_svg() {
  std::string d = "M0 0";
  for (int i = 0; i < 200; ++i) d += " C1e3 -1e3 -1e3 1e3 1 1";
  return "<svg xmlns=\"http://www.w3.org/2000/svg\"><path stroke=\"red\" d=\"" + d + "\"/></svg>";
}

TEST_F(DrawingDrop, ARefusedDrawingLeavesTheShapeAndSaysWhy) {
  const std::string retraced = retraced_svg();
  const struct {
    const char* file;
    const char* content;  // null: no such file
    const char* why;
  } cases[] = {
      {"broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect",
       "vexsvg: broken.svg: not XML"},
      {"empty.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
       "vexsvg: empty.svg: draws nothing"},
      {"html.SVG", "<html/>", "vexsvg: html.SVG:1: not SVG"},
      {"missing.svg", nullptr, "vexsvg: missing.svg: No such file or directory"},
      {"retraced.svg", retraced.c_str(),
       "vexsvg: retraced.svg: the drawing is too complex for one shape: simplified to 2 points, "
       "its largest error is 315.0 px, more than a tenth of the diagonal of its box (63.0 px); "
       "nothing converted\nThe shape is kept."},
      {"huge.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\"><line x1=\"-1e308\" y1=\"1e308\" "
       "x2=\"1.7e308\" y2=\"-1.7e308\" stroke=\"red\"/></svg>",
       "vexsvg: huge.svg: the drawing spans farther than a double can measure"},
  };
  for (const auto& c : cases) {
    if (c.content != nullptr) write_file(c.file, c.content);
    Script script;
    two_shapes(script).drop(c.file);
    rest(script, rest_x, rest_y, 2).key('x');  // the key the message waits for
    rest(script, rest_x, rest_y, 2);
    const Outcome out = run_editor(script);
    EXPECT_FALSE(out.exited) << c.file;
    EXPECT_NE(out.console.find(c.why), std::string::npos) << c.file << "\n" << out.console;
    EXPECT_NE(out.console.find("The shape is kept.  Hit any key."), std::string::npos) << c.file;
    EXPECT_EQ(last_vector[2], 2) << c.file;
    EXPECT_EQ(vectorlist[2][1][0], 264) << c.file;
    EXPECT_EQ(undo_steps(), 2u) << c.file;  // no step for the refused drop
  }
}

}  // namespace
}  // namespace vexdraw
