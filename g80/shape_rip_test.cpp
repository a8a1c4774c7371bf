// The rip of records into points, against a brute-force search over every whole-pixel point:
// which records a point can make at a position, which point is nearest the drawing rule's pen,
// and how close the records that no point makes come.
#include "g80/shape_rip.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <vector>

#include "g80/record_rule.h"
#include "g80/shape_records.h"

namespace {

constexpr int angles = 1024, lengths = 256;

int angle_of(const g80::Record& r) { return (r[3] & 3) * 256 + r[2]; }

int circle_difference(int a, int b) {
  const int d = std::abs(a - b) % angles;
  return std::min(d, angles - d);
}

// Every point Q whose vector from P has a length byte that does not wrap (under 256 pixels by
// the encoder's measure), with the length and angle bytes that the encoder gives it there.
struct Reachable {
  struct Point {
    int x, y;
  };
  std::vector<std::vector<Point>> by_bytes = std::vector<std::vector<Point>>(angles * lengths);

  Reachable(int px, int py) {
    const int ax = std::abs(px) + lengths, ay = std::abs(py) + lengths;
    for (int qx = -ax; qx <= ax; ++qx)
      for (int qy = -ay; qy <= ay; ++qy) {
        const auto p16 = [](int v) { return static_cast<std::int16_t>(v); };
        if (g80::vector_length(p16(px), p16(py), p16(qx), p16(qy)) >= lengths) continue;
        const g80::Record r = g80::compute_record(p16(px), p16(py), p16(qx), p16(qy), 15, true);
        by_bytes[static_cast<std::size_t>(angle_of(r) * lengths + r[1])].push_back({qx, qy});
      }
  }
  const std::vector<Point>& made(int length, int angle) const {
    return by_bytes[static_cast<std::size_t>(angle * lengths + length)];
  }
};

g80::Record record(int length, int angle) {
  return {0xFF, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(angle & 0xFF),
          static_cast<std::uint8_t>(angle >> 8)};
}

// At the bank's start point and at two positions where the encoder's differences of magnitudes
// make coordinates near and below 0 behave otherwise, a one-record shape is ripped exactly if
// and only if some point makes its record, for every length and angle byte.
TEST(ShapeRip, EveryRecordThatSomePointMakesIsFoundExactlyAndNoOther) {
  for (const auto start : {std::array<int, 2>{224, 232}, {3, 40}, {-20, -7}}) {
    const Reachable reachable(start[0], start[1]);
    int exact = 0, made = 0;
    for (int angle = 0; angle < angles; angle += 1)
      for (int length = 0; length < lengths; ++length) {
        const g80::Record r = record(length, angle);
        const g80::RippedShape shape = g80::rip_shape_from(
            {&r, 1}, static_cast<std::int16_t>(start[0]), static_cast<std::int16_t>(start[1]));
        const bool can = !reachable.made(length, angle).empty();
        ASSERT_EQ(shape.records[0].exact, can)
            << "at " << start[0] << "," << start[1] << ": length " << length << " angle " << angle;
        exact += shape.records[0].exact;
        made += can;
      }
    EXPECT_EQ(exact, made);
    EXPECT_GT(made, 40000);  // most long vectors, few short ones
  }
}

// The point taken is the one of all that make the record which lies nearest the drawing rule's
// pen, ties to the smaller |dy| and then |dx|; a record that no point makes gets a point whose
// record is nearest in angle round the circle, then in length, among all that can be made.
TEST(ShapeRip, NearestPointToTheRulesPenAndClosestRecordWhereNoneIsExact) {
  const Reachable reachable(g80::start_x, g80::start_y);
  std::vector<std::array<int, 2>> made_bytes;  // every length and angle some point makes
  for (int a = 0; a < angles; ++a)
    for (int l = 0; l < lengths; ++l)
      if (!reachable.made(l, a).empty()) made_bytes.push_back({l, a});
  std::mt19937 random(25);
  for (int trial = 0; trial < 3000; ++trial) {
    const int length = static_cast<int>(random() % lengths),
              angle = static_cast<int>(random() % angles);
    const g80::Record r = record(length, angle);
    const g80::RippedShape shape = g80::rip_shape({&r, 1});
    const g80::Motion m = g80::record_motion(r.data(), 0, 1.0f);
    const int pen_x = g80::start_x + m.step_x(), pen_y = g80::start_y + m.step_y();
    const int x = shape.points[1][0], y = shape.points[1][1];
    int want_l = length, want_a = angle;
    if (reachable.made(length, angle).empty()) {
      std::array<int, 2> best{angles, lengths};
      for (const auto& b : made_bytes) {
        const std::array<int, 2> d{circle_difference(b[1], angle), std::abs(b[0] - length)};
        if (d < best) best = d;
      }
      EXPECT_EQ(shape.records[0].angle_difference, best[0]) << length << " " << angle;
      EXPECT_EQ(shape.records[0].length_difference, best[1]) << length << " " << angle;
      const g80::Record again =
          g80::compute_record(g80::start_x, g80::start_y, static_cast<std::int16_t>(x),
                              static_cast<std::int16_t>(y), 15, true);
      want_l = again[1];
      want_a = angle_of(again);
    }
    const auto& candidates = reachable.made(want_l, want_a);
    ASSERT_FALSE(candidates.empty());
    const auto rank = [&](const Reachable::Point& q) {
      const long long ex = q.x - pen_x, ey = q.y - pen_y;
      return std::array<long long, 3>{ex * ex + ey * ey, std::abs(q.y - g80::start_y),
                                      std::abs(q.x - g80::start_x)};
    };
    const auto best =
        *std::min_element(candidates.begin(), candidates.end(),
                          [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    EXPECT_EQ(rank({x, y}), rank(best)) << length << " " << angle;
  }
}

// Shapes as the editor draws them, from the start point within its drawing box, come back as
// points whose records are the shapes' own, every one: the same steps, wherever ties fall.
TEST(ShapeRip, ShapesTheEncoderMadeComeBackExactly) {
  std::mt19937 random(7);
  g80::Bank bank = g80::Bank::fresh();
  g80::Bank ripped = g80::Bank::fresh();
  for (int trial = 0; trial < 400; ++trial) {
    const int count = 2 + static_cast<int>(random() % 99);
    bank.counts[0] = static_cast<std::int16_t>(count);
    for (int k = 1; k < count; ++k) {
      std::int16_t* p = bank.points[0][k];
      const std::int16_t* before = bank.points[0][k - 1];
      const int reach = trial % 2 == 0 ? 12 : 180;  // short vectors and long ones
      p[0] = static_cast<std::int16_t>(std::clamp<int>(
          before[0] + static_cast<int>(random() % (2 * reach + 1)) - reach, 0, 447));
      p[1] = static_cast<std::int16_t>(std::clamp<int>(
          before[1] + static_cast<int>(random() % (2 * reach + 1)) - reach, 0, 463));
      p[2] = static_cast<std::int16_t>(random() % 16);
    }
    const g80::ShapeRecords records = g80::shape_records(bank, 0);
    const g80::RippedShape shape = g80::rip_shape({records.begin(), records.end()});
    EXPECT_EQ(shape.not_exact, 0) << trial;
    shape.place(ripped, 0);
    const g80::ShapeRecords again = g80::shape_records(ripped, 0);
    ASSERT_EQ(again.count, records.count);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), records.begin())) << trial;
  }
}

// A record that is not a vector keeps the pen and repeats the last point; its colour still
// follows the colour rule. Every such record, colour change and misplaced end flag is counted.
TEST(ShapeRip, RecordsThatAreNotVectorsKeepThePointAndAreCounted) {
  const g80::Record records[] = {
      {0x7F, 0x0B, 0xFF, 0x00},  // 10 right, white
      {0xFF, 0x30, 0x10, 0x05},  // not a vector: its end flag does not end the shape
      {0x01, 0x0B, 0x00, 0x02},  // 10 down, beam on without a colour: the nearest, blue
      {0x7E, 0x0B, 0x00, 0x03},  // 10 left, beam off with a colour: a move, last without flag
  };
  const g80::RippedShape shape = g80::rip_shape(records);
  ASSERT_EQ(shape.count, 5);
  const std::array<std::array<int, 3>, 5> points = {
      {{224, 232, 0}, {234, 232, 15}, {234, 232, 15}, {234, 242, 1}, {224, 242, 0}}};
  for (int k = 0; k < 5; ++k)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shape.points[k][i], points[k][i]) << k << " " << i;
  EXPECT_TRUE(shape.records[0].exact);
  EXPECT_TRUE(shape.records[1].not_vector);
  EXPECT_TRUE(shape.records[1].end_changed);
  EXPECT_TRUE(shape.records[2].colour_changed);
  EXPECT_FALSE(shape.records[2].step_inexact);
  EXPECT_TRUE(shape.records[3].colour_changed);
  EXPECT_TRUE(shape.records[3].end_changed);
  EXPECT_EQ(shape.not_exact, 3);
}

TEST(ShapeRip, ColourOfARecordsFirstByte) {
  const struct {
    std::uint8_t flags;
    int colour;
    bool changed;
  } cases[] = {
      {0x75, 14, false}, {0x7F, 15, false}, {0x2B, 8, false},  // CLUT values, beam on
      {0x00, 0, false},  {0x80, 0, false},                     // beam off without a colour
      {0x74, 0, true},                                         // beam off with a colour
      {0x01, 1, true},                                         // beam on, code 0: not black
      {0x07, 9, false},                                        // light blue's code
      {0x03, 1, true},                                         // blue 1: nearest blue 2
      {0x09, 2, true},                                         // green 1: nearest green 2
      {0x3F, 11, true},                                        // 1 3 3: nearest light cyan
  };
  for (const auto& c : cases) {
    bool changed = false;
    EXPECT_EQ(g80::ripped_colour(c.flags, changed), c.colour) << int{c.flags};
    EXPECT_EQ(changed, c.changed) << int{c.flags};
  }
}

}  // namespace
