// The encoder and the preview in either configuration: the record buffer's end flags, what a
// shorter or an empty shape leaves behind, and the space bar's encode, redraw and preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "editor/editor_settings.h"
#include "editor/encoder.h"
#include "editor/globals.h"
#include "editor/scenario.h"

namespace vexdraw {
namespace {

using namespace testing;

using Encoder = StartedEditor;

// A zigzag of `n` points from the start point.
void zigzag(int n) {
  last_vector[current] = 0;
  for (int k = 0; k < n; ++k) {
    vectorlist[current][k][0] = static_cast<int16>(100 + 3 * k);
    vectorlist[current][k][1] = static_cast<int16>(k % 2 == 0 ? 200 : 240);
    vectorlist[current][k][2] = static_cast<int16>(k % 16);
  }
  last_vector[current] = static_cast<int16>(n);
}

TEST_F(Encoder, FullShapeGives99RecordsWithOneEndFlag) {
  zigzag(100);
  encode_current();
  for (int i = 0; i < 99; ++i) EXPECT_EQ((transform[4 * i] & 0x80) != 0, i == 98) << i;
  EXPECT_TRUE(
      std::all_of(transform + 396, transform + record_bytes, [](auto v) { return v == 0; }));
}

TEST_F(Encoder, ShorterShapeLeavesTheOldRecordsBehindItsEndFlag) {
  zigzag(10);
  encode_current();
  std::uint8_t before[record_bytes];
  std::memcpy(before, transform, sizeof before);
  set_shape({{100, 100, 0}, {100, 50, 15}, {150, 50, 4}});
  encode_current();
  EXPECT_EQ(transform[0] & 0x80, 0);
  EXPECT_EQ(transform[4], 0x80 | 0x40 | 0x01);  // red, beam on, end of shape
  EXPECT_EQ(std::memcmp(transform + 8, before + 8, record_bytes - 8), 0);
  EXPECT_NE(std::memcmp(transform, before, 8), 0);
}

TEST_F(Encoder, ShapeWithoutVectorsLeavesTheBufferAlone) {
  zigzag(5);
  encode_current();
  std::uint8_t before[record_bytes];
  std::memcpy(before, transform, sizeof before);
  for (int count : {1, 0}) {
    last_vector[current] = static_cast<int16>(count);
    encode_current();
    EXPECT_EQ(std::memcmp(transform, before, sizeof before), 0) << count;
  }
}

TEST_F(Encoder, SpaceEncodesRedrawsAndPreviewsInMagenta) {
  Script script;
  drag(script, 230, 232, 216, 216, left);  // a line 16 px up from the start point
  rest(script, 600, 390, 1);
  rest(script.key(' '), 600, 390, 2);
  run_editor(script);
  ASSERT_EQ(last_vector[0], 2);
  // Colour 1, beam on, end of shape; the length at the build's scale plus 1; angle 1023.
  const std::uint8_t length = settings::version_16 ? 9 : 17;
  const std::uint8_t expected[4] = {0x85, length, 0xFF, 0x03};
  EXPECT_EQ(std::memcmp(transform, expected, 4), 0);
  EXPECT_EQ(count_colour(500, 0, 639, 40, 0), 140 * 41);  // redrawn
  const int preview_top = settings::version_16 ? 224 : 216;
  EXPECT_EQ(count_colour(224, preview_top, 224, 232, 5), 233 - preview_top);
  EXPECT_EQ(count_colour(224, 216, 224, 232, 1), preview_top - 216);
}

}  // namespace
}  // namespace vexdraw
