// What vexdraw16 (1.6) does differently: the version line, the half-size preview encoding with a
// full-size ROM binary, the preview walking the buffer to its end flag, and no at-sign action.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/encoder.h"
#include "editor/globals.h"
#include "editor/preview.h"
#include "editor/scenario.h"
#include "g80/record.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

using Version16 = StartedEditor;

TEST_F(Version16, TitleBlockReadsVersion16) { EXPECT_TRUE(shows_text(470, 436, "Version 1.6", 4)); }

TEST_F(Version16, PreviewAtHalfSizeAndTheBinaryAtFullSize) {
  Script script;
  drag(script, 230, 232, 216, 200, left);  // 32 px up
  rest(script.key(' '), 600, 390, 1);
  script.key('e').line("up.bin").key('x');
  run_editor(rest(script, 600, 390, 2));
  const std::uint8_t half[4] = {0x85, 17, 0xFF, 0x03};
  EXPECT_EQ(std::memcmp(transform, half, 4), 0);
  EXPECT_EQ(read_file("up.bin"), std::string("\x85\x21\xFF\x03", 4));
}

TEST_F(Version16, HalvingTruncatesEachCoordinateFirst) {
  set_shape({{225, 233, 0}, {235, 233, 15}, {-3, -5, 15}});
  encode_current();
  // (112, 116) to (117, 116): 5 px right; then to (-1, -2): magnitudes (1, 2).
  const std::uint8_t expected[8] = {0x7F, 0x06, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00};
  std::uint8_t second[4];
  std::memcpy(second, transform + 4, 4);
  EXPECT_EQ(std::memcmp(transform, expected, 4), 0);
  const g80::Record direct = g80::compute_record(117, 116, -1, -2, 15, true);
  EXPECT_EQ(std::memcmp(second, direct.data(), 4), 0);
}

TEST_F(Version16, PreviewWalksTheBufferToTheEndFlagAtMost125Records) {
  // 125 records of one pixel right each, no end flag: all of them are drawn.
  for (int i = 0; i < 125; ++i) {
    const std::uint8_t one_right[4] = {0x7F, 0x02, 0xFF, 0x00};
    std::memcpy(transform + 4 * i, one_right, 4);
  }
  set_shape({{224, 232, 0}});
  plot();
  EXPECT_EQ(platform::getx(), 224 + 125);
  // An end flag on record 9 stops after it, whatever the shape's count.
  transform[4 * 9] |= 0x80;
  last_vector[current] = 0;
  plot();
  EXPECT_EQ(platform::getx(), 224 + 10);
}

TEST_F(Version16, AShapeWithoutVectorsPreviewsTheShapeEncodedBefore) {
  Script script;
  drag(script, 230, 232, 216, 200, left);
  rest(script.key(' '), 600, 390, 1);
  rest(script.extended(scan::F4), 600, 390, 1);
  rest(script.key(' '), 600, 390, 2);
  run_editor(script);
  EXPECT_EQ(current, 1);
  EXPECT_EQ(count_colour(224, 216, 224, 232, 5), 17);
}

TEST_F(Version16, AtSignDoesNothing) {
  Script script;
  drag(script, 230, 232, 216, 216, left);
  rest(script.key('@'), 600, 390, 2);
  const Outcome out = run_editor(script);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(last_vector[1], 1);
  EXPECT_EQ(std::all_of(transform, transform + 4, [](auto v) { return v == 0; }), true);
  EXPECT_NE(count_colour(500, 0, 639, 40, 0), 140 * 41);  // no redraw
  EXPECT_EQ(out.console, "Mouse Driver/Mouse present.\n2 button mouse. ");
}

}  // namespace
}  // namespace vexdraw
