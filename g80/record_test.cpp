// The worked records of the encoder and the end points of the drawing rule.
#include <gtest/gtest.h>

#include "g80/record.h"
#include "g80/record_rule.h"

namespace {

// One vector given as a step from (224, 232), with y growing downward, and the four bytes it must
// encode to.
struct WorkedRecord {
  const char* movement;
  int dx, dy, colour;
  bool last;
  g80::Record bytes;
};

// For 10 up, adj is 0 and opp is 232 - 222 = 10, so theta is a quarter turn; encoder_pi being
// above pi keeps the quotient just under 1024, which truncates to 1023, bytes FF 03. The length
// byte is 10 + 1 = 0B. Without movement theta is taken as 0, which gives 768, bytes 00 03, and
// length byte 1.
const WorkedRecord worked[] = {
    {"10 up, last", 0, -10, 15, true, {0xFF, 0x0B, 0xFF, 0x03}},
    {"10 up", 0, -10, 15, false, {0x7F, 0x0B, 0xFF, 0x03}},
    {"10 right", 10, 0, 15, false, {0x7F, 0x0B, 0xFF, 0x00}},
    {"10 down", 0, 10, 15, false, {0x7F, 0x0B, 0x00, 0x02}},
    {"10 left", -10, 0, 15, false, {0x7F, 0x0B, 0x00, 0x03}},
    {"10 right 10 up", 10, -10, 15, false, {0x7F, 0x0F, 0x7F, 0x00}},
    {"10 right 10 down", 10, 10, 15, false, {0x7F, 0x0F, 0x80, 0x01}},
    {"10 left 10 up", -10, -10, 15, false, {0x7F, 0x0F, 0x7F, 0x03}},
    {"3 right 4 up", 3, -4, 15, false, {0x7F, 0x06, 0x68, 0x00}},
    {"4 right 3 down", 4, 3, 15, false, {0x7F, 0x06, 0x68, 0x01}},
    {"no movement, colour 1", 0, 0, 1, false, {0x05, 0x01, 0x00, 0x03}},
    {"100 right to a move, last", 100, 0, 0, true, {0x80, 0x65, 0xFF, 0x00}},
};

TEST(ComputeRecord, WorkedRecordsByteForByte) {
  // Both points have positive coordinates here, so the differences of magnitudes equal the plain
  // differences P - Q.
  for (const auto& w : worked) {
    const auto r = g80::compute_record(224, 232, static_cast<std::int16_t>(224 + w.dx),
                                       static_cast<std::int16_t>(232 + w.dy),
                                       static_cast<std::int16_t>(w.colour), w.last);
    EXPECT_EQ(r, w.bytes) << w.movement;
  }
}

TEST(ComputeRecord, ColourTableSetsBeamOnForEveryColourButZero) {
  for (int c = 0; c < 16; ++c) {
    const auto r = g80::compute_record(224, 232, 224, 222, static_cast<std::int16_t>(c), false);
    // The encoder sets the beam bit only when the CLUT value is not zero, so a move keeps a first
    // byte of 0.
    EXPECT_EQ(r[0], c == 0 ? 0x00 : (g80::CLUT[c] | 0x01)) << c;
    const auto last = g80::compute_record(224, 232, 224, 222, static_cast<std::int16_t>(c), true);
    EXPECT_EQ(last[0], r[0] | 0x80) << c;
  }
}

TEST(ComputeRecord, LengthsWrapPast254) {
  const struct {
    int pixels;
    int stored;
  } cases[] = {{254, 255}, {255, 0}, {256, 1}, {300, 45}};
  // The stored byte is the whole length plus one, modulo 256: 255 gives 256 and so 0, and 300
  // gives 301 and so 45.
  for (const auto& c : cases) {
    const auto r = g80::compute_record(0, 0, static_cast<std::int16_t>(c.pixels), 0, 15, false);
    EXPECT_EQ(r[1], c.stored) << c.pixels;
    const double length = g80::vector_length(0, 0, static_cast<std::int16_t>(c.pixels), 0);
    // longest_vector must agree with the encoder: 254 is the last length that stores without
    // wrapping, as 255.
    EXPECT_EQ(static_cast<int>(length) > g80::longest_vector, c.pixels >= 255) << c.pixels;
  }
}

struct PreviewCase {
  g80::Record record;
  std::int16_t rotation;
  int x, y;  // where a pen starting at (224, 232) ends
};

TEST(RecordRule, PreviewEndPoints) {
  // The length byte is one more than the pixel length, and truncation takes the extra back: for 10
  // down, theta is 3.14, whose cosine falls just short of -1, so 11 becomes 10.99 and then 10. The
  // last case turns the up record by 256 units, a quarter turn, and it points right.
  const PreviewCase cases[] = {
      {{0x7F, 0x0B, 0xFF, 0x03}, 0, 224, 222}, {{0x7F, 0x0B, 0xFF, 0x00}, 0, 234, 232},
      {{0x7F, 0x0B, 0x00, 0x02}, 0, 224, 242}, {{0x7F, 0x0B, 0x00, 0x03}, 0, 214, 232},
      {{0x7F, 0x0F, 0x7F, 0x00}, 0, 234, 222}, {{0x7F, 0x06, 0x68, 0x00}, 0, 227, 228},
      {{0x05, 0x01, 0x00, 0x03}, 0, 224, 232}, {{0x7F, 0x0B, 0xFF, 0x03}, 256, 234, 232},
  };
  for (const auto& c : cases) {
    const auto m = g80::record_motion(c.record.data(), c.rotation, 1.0f);
    EXPECT_FALSE(m.skipped);
    EXPECT_EQ(224 + m.step_x(), c.x);
    EXPECT_EQ(232 + m.step_y(), c.y);
  }
}

TEST(RecordRule, RebuildConstantKeepsTheEncodersExtraUnit) {
  // Here x and y are the truncated step itself, not an end point. With encoder_pi the sine or
  // cosine at 512 and 768 reaches full size, so down and left step 11 instead of 10, and the
  // record without movement steps one pixel left.
  const PreviewCase cases[] = {
      {{0x7F, 0x0B, 0xFF, 0x03}, 0, 0, -10},  {{0x7F, 0x0B, 0xFF, 0x00}, 0, 10, 0},
      {{0x7F, 0x0B, 0x00, 0x02}, 0, 0, 11},   {{0x7F, 0x0B, 0x00, 0x03}, 0, -11, 0},
      {{0x05, 0x01, 0x00, 0x03}, 0, -1, 0},   {{0x7F, 0x06, 0x68, 0x00}, 0, 3, -4},
      {{0x7F, 0x0F, 0x7F, 0x00}, 0, 10, -10}, {{0x7F, 0x0B, 0xFF, 0x03}, 256, 10, 0},
  };
  for (const auto& c : cases) {
    const auto m = g80::record_motion(c.record.data(), c.rotation, 1.0f, g80::encoder_pi);
    EXPECT_EQ(m.step_x(), c.x);
    EXPECT_EQ(m.step_y(), c.y);
  }
}

TEST(RecordRule, HighByteOfFourIsSkippedWithItsEndFlag) {
  // The end flag and the beam bit are set, but the high byte of 4 makes this no vector.
  const std::uint8_t record[] = {0x81, 10, 0, 4};
  const auto m = g80::record_motion(record, 0, 1.0f);
  EXPECT_TRUE(m.skipped);
  EXPECT_FALSE(m.ends);
  EXPECT_EQ(m.step_x(), 0);
  EXPECT_EQ(m.step_y(), 0);

  // With the check off, the same bytes are taken as a vector and the end flag counts again.
  const auto unchecked = g80::record_motion(record, 0, 1.0f, g80::encoder_pi, false);
  EXPECT_FALSE(unchecked.skipped);
  EXPECT_TRUE(unchecked.ends);
}

TEST(RecordRule, ViewerTraceValuesOfOneRightPointingRecord) {
  const std::uint8_t record[] = {129, 10, 0x00, 0x01};
  // Angle 256 times 6.28 / 1024 is 1.57, slightly less than a right angle, so dx stays below 10
  // and dy keeps a small upward part.
  const auto m = g80::record_motion(record, 0, 1.0f);
  char line[80];
  std::snprintf(line, sizeof line, "%f, %f, %i, %f", m.dx, m.dy, record[0], m.theta);
  EXPECT_STREQ(line, "9.999997, -0.007963, 129, 1.570000");
  EXPECT_TRUE(m.beam_on);
  EXPECT_TRUE(m.ends);
  // 9.999997 is truncated, not rounded.
  EXPECT_EQ(m.step_x(), 9);
}

}  // namespace
