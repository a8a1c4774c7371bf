// What only vexdraw (1.7) does: the full-size encoding, the preview bounded by the current
// shape's count, the rebuild `trans` and the at-sign's turned copy.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/editor_settings.h"
#include "editor/encoder.h"
#include "editor/globals.h"
#include "editor/preview.h"
#include "editor/scenario.h"
#include "g80/made_frames.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

using Version17 = StartedEditor;

// Follows a shape through its three forms: encode_current turns its points into four-byte records
// in `transform`, plot draws those records as a chain, and trans turns them back into points. Some
// tests fill the shared globals with set_shape and set_records and call one step directly; the
// others play mouse and key scripts through run_editor. Angles sit in a record's last two bytes,
// low byte first, 1024 to a turn, clockwise from up.
TEST_F(Version17, TitleBlockReadsVersion17) { EXPECT_TRUE(shows_text(470, 436, "Version 1.7", 4)); }

TEST_F(Version17, EncodesTheWorkedMovementsAtFullSize) {
  // One shape through the worked movements, each point relative to the one before.
  set_shape({{224, 232, 0},
             {224, 222, 15},
             {234, 222, 15},
             {234, 232, 15},
             {224, 232, 15},
             {234, 222, 15},
             {244, 232, 15},
             {234, 222, 15},
             {237, 218, 15},
             {241, 221, 15},
             {241, 221, 1},
             {341, 221, 0}});
  // Twelve points give eleven records, one per movement. The second byte is the truncated length
  // plus one: 10 px gives 0x0B, the 14.1 px diagonal 0x0F, no movement 0x01. Only the last record
  // has 0x80 set in its first byte.
  encode_current();
  const std::uint8_t expected[11][4] = {
      {0x7F, 0x0B, 0xFF, 0x03}, {0x7F, 0x0B, 0xFF, 0x00}, {0x7F, 0x0B, 0x00, 0x02},
      {0x7F, 0x0B, 0x00, 0x03}, {0x7F, 0x0F, 0x7F, 0x00}, {0x7F, 0x0F, 0x80, 0x01},
      {0x7F, 0x0F, 0x7F, 0x03}, {0x7F, 0x06, 0x68, 0x00}, {0x7F, 0x06, 0x68, 0x01},
      {0x05, 0x01, 0x00, 0x03}, {0x80, 0x65, 0xFF, 0x00},
  };
  for (int i = 0; i < 11; ++i) EXPECT_EQ(std::memcmp(transform + 4 * i, expected[i], 4), 0) << i;
}

// Puts records into the buffer from its start.
void set_records(std::initializer_list<std::array<std::uint8_t, 4>> records) {
  int i = 0;
  // Only the records given are overwritten; later bytes of the buffer keep what they held.
  for (const auto& r : records) std::memcpy(transform + 4 * i++, r.data(), 4);
}

TEST_F(Version17, PreviewChainsTheRecordsFromPointZero) {
  // Five records need a count of six. The zero coordinates are fillers, since the positions come
  // from the records.
  set_shape({{224, 232, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
  set_records({{0x7F, 0x0B, 0xFF, 0x00},    // line 10 right
               {0x00, 0x0B, 0x00, 0x02},    // move 10 down
               {0x81, 0x20, 0x00, 0x04},    // not a vector: skipped, its end flag ignored
               {0x7F, 0x0B, 0x00, 0x03},    // line 10 left
               {0xFF, 0x0B, 0xFF, 0x03}});  // line 10 up, the end
  plot();
  // Right, down, left and up close the square at point zero; had the skipped record's end flag
  // counted, the walk would have stopped at (234, 242).
  EXPECT_EQ(platform::getx(), 224);
  EXPECT_EQ(platform::gety(), 232);
  EXPECT_EQ(count_colour(224, 232, 234, 232, 5), 11);
  EXPECT_EQ(count_colour(235, 233, 235, 241, 5), 0);  // the move draws nothing
  EXPECT_EQ(count_colour(224, 242, 234, 242, 5), 11);
  EXPECT_EQ(count_colour(224, 232, 224, 242, 5), 11);
}

TEST_F(Version17, PreviewDrawsNoMoreThanTheShapesCountMinusOne) {
  set_records({{0x7F, 0x0B, 0xFF, 0x00}, {0x7F, 0x0B, 0xFF, 0x00}, {0xFF, 0x0B, 0xFF, 0x00}});
  // Counts 0 and 1 draw nothing and 3 draws two records, to 224 + 20. Count 5 would allow four,
  // but the end flag on the third stops at 254.
  const struct { int count, end_x; } cases[] = {{0, 224}, {1, 224}, {2, 234}, {3, 244}, {5, 254}};
  for (const auto& c : cases) {
    set_shape({{224, 232, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    last_vector[current] = static_cast<int16>(c.count);
    plot();
    EXPECT_EQ(platform::getx(), c.end_x) << c.count;
  }
}

TEST_F(Version17, PreviewTurnsWithTheRotation) {
  set_shape({{224, 232, 0}, {224, 222, 15}});
  set_records({{0xFF, 0x0B, 0xFF, 0x03}});
  // A quarter turn: 0x03FF + 256 is 1279, less 1024 is 255, the 0x00FF of a line to the right.
  rotation = 256;
  plot();
  EXPECT_EQ(platform::getx(), 234);
  EXPECT_EQ(platform::gety(), 232);
}

TEST_F(Version17, ArrowKeysTurnThePreviewWithoutARedraw) {
  Script script;
  drag(script, 230, 232, 216, 200, left);  // 32 px up
  rest(script.key(' '), 600, 390, 1);
  rest(script.extended(scan::Right), 600, 390, 1);
  rest(script.extended(scan::Right), 600, 390, 1);
  rest(script.extended(scan::Left), 600, 390, 2);
  run_editor(script);
  // Each arrow press turns by 10: 10, 20, then back to 10.
  EXPECT_EQ(rotation, 10);
  // The preview at rotation 0 stays while those at 10 and 20 are drawn beside it.
  EXPECT_EQ(count_colour(224, 200, 224, 232, 5), 33);
  // A lower bound, so the test doesn't depend on the exact pixels of the slanted lines.
  EXPECT_GT(count_colour(225, 198, 232, 231, 5), 10);
  EXPECT_EQ(count_colour(216, 198, 223, 232, 5), 0);
}

TEST_F(Version17, TransRebuildsThePointsFromTheRecords) {
  const struct {
    std::array<std::uint8_t, 4> record;
    int16 rotation;
    int dx, dy;
  } cases[] = {
      {{0x7F, 0x0B, 0xFF, 0x03}, 0, 0, -10},  {{0x7F, 0x0B, 0xFF, 0x00}, 0, 10, 0},
      {{0x7F, 0x0B, 0x00, 0x02}, 0, 0, 11},   {{0x7F, 0x0B, 0x00, 0x03}, 0, -11, 0},
      {{0x05, 0x01, 0x00, 0x03}, 0, -1, 0},   {{0x7F, 0x06, 0x68, 0x00}, 0, 3, -4},
      {{0x7F, 0x0F, 0x7F, 0x00}, 0, 10, -10}, {{0x7F, 0x0B, 0xFF, 0x03}, 256, 10, 0},
      {{0x7F, 0x0B, 0xFF, 0x04}, 0, 0, 0},  // not a vector: the point stays where the last one is
  };
  // The rebuild isn't always exact: 0x0B straight down or left comes back as 11 px, while 0x00FF
  // and 0x03FF fall just short of the axis and truncate to 10.
  for (const auto& c : cases) {
    set_shape({{100, 100, 0}, {1, 1, 7}, {2, 2, 9}});
    // The same record twice shows that each point is chained to the one before: (3, -4) gives
    // (227, 228), then (230, 224).
    set_records({c.record, c.record});
    rotation = c.rotation;
    trans();
    EXPECT_EQ(vectorlist[current][0][0], 224);
    EXPECT_EQ(vectorlist[current][0][1], 232);
    EXPECT_EQ(vectorlist[current][1][0], 224 + c.dx);
    EXPECT_EQ(vectorlist[current][1][1], 232 + c.dy);
    EXPECT_EQ(vectorlist[current][2][0], 224 + 2 * c.dx);
    EXPECT_EQ(vectorlist[current][2][1], 232 + 2 * c.dy);
    EXPECT_EQ(vectorlist[current][1][2], 7);  // colours and count stay
    EXPECT_EQ(vectorlist[current][2][2], 9);
    EXPECT_EQ(last_vector[current], 3);
  }
}

// Shape 0: 16 px up, then 64 px right, from the start point.
Script& draw_shape_zero(Script& script) {
  drag(script, 230, 232, 216, 216, left);
  return drag(script, 230, 232, 280, 216, left);
}

TEST_F(Version17, AtSignMakesARebuiltCopyOfShapeZeroTheNextShape) {
  Script script;
  rest(draw_shape_zero(script), 600, 390, 1);
  rest(script.key('@'), 600, 390, 2);
  run_editor(script);
  EXPECT_EQ(current, 1);
  // Stops here on a wrong count, before the points are compared.
  ASSERT_EQ(last_vector[1], 3);
  const int16 expected[3][3] = {{224, 232, 0}, {224, 216, 1}, {288, 216, 1}};
  EXPECT_EQ(std::memcmp(vectorlist[1], expected, sizeof expected), 0);
  EXPECT_EQ(count_colour(500, 0, 639, 40, 0), 140 * 41);  // redrawn
  EXPECT_TRUE(shows_text(500, 48, "sprite=1", 5));
}

TEST_F(Version17, AtSignOnTheLastShapeOverwritesItAndStays) {
  Script script;
  draw_shape_zero(script);
  // Shapes count from 0, so 77 steps reach the last of the 78.
  for (int i = 0; i < 77; ++i) rest(script.extended(scan::F4), 600, 390, 1);
  rest(script.key('@'), 600, 390, 2);
  run_editor(script);
  EXPECT_EQ(current, 77);
  ASSERT_EQ(last_vector[77], 3);
  // The x of shape zero's last point, so the copy comes from shape zero and not from the
  // neighbour.
  EXPECT_EQ(vectorlist[77][2][0], 288);
  EXPECT_EQ(last_vector[76], 1);
}

// A spin's frames are the at-sign's copies: frame 1 of a spin of two frames through twice the
// rotation is the copy that the at-sign makes at that rotation, point for point.
TEST_F(Version17, SpinFramesAreTheAtSignCopyAtEachTurn) {
  for (const int turns : {0, 3, 13, -7}) {
    Script script;
    draw_shape_zero(script);
    for (int i = 0; i < (turns < 0 ? -turns : turns); ++i)
      rest(script.extended(turns < 0 ? scan::Left : scan::Right), 600, 390, 1);
    rest(script.key('@'), 600, 390, 2);
    run_editor(script);
    ASSERT_EQ(rotation, 10 * turns);
    const g80::MadeFrames spin =
        g80::make_spin(bank, {}, "spin", 0, 2, 2 * rotation, zoom, settings::encoder_scale);
    ASSERT_TRUE(spin.made()) << spin.refusal;
    const int frame = spin.animations.list.at(0).frames.at(1).shape;
    ASSERT_EQ(spin.bank.counts[frame], last_vector[1]) << turns;
    for (int k = 0; k < last_vector[1]; ++k)
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(spin.bank.points[frame][k][i], vectorlist[1][k][i]) << turns << " " << k;
    if (turns == 13) {
      EXPECT_NE(vectorlist[1][2][0], 288);  // turned: not the unturned copy
    }
  }
}

}  // namespace
}  // namespace vexdraw
