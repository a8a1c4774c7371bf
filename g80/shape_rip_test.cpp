// The rip of records into points, against a brute-force search over every whole-pixel point:
// which records a point can make at a position, which exact point is nearest the drawing rule's
// pen, which point the rule draws nearest a record that no point makes; shapes the encoder made,
// wherever their points lie, come back exact.
#include "g80/shape_rip.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "g80/record_rule.h"
#include "g80/shape_records.h"

namespace {

constexpr int angles = 1024, lengths = 256, reach = 255;

int angle_of(const g80::Record& r) { return (r[3] & 3) * 256 + r[2]; }

std::int16_t p16(int v) { return static_cast<std::int16_t>(v); }

struct Step {
  int x, y;
};

// The step the drawing rule draws for a vector's bytes, at zoom 1.
Step drawn(const g80::Record& r) {
  const g80::Motion m = g80::record_motion(r.data(), 0, 1.0f);
  return {m.step_x(), m.step_y()};
}

long long squared(long long x, long long y) { return x * x + y * y; }

// Every point Q around P whose differences of magnitudes from P (what the encoder sees) are each
// under 256 pixels, with its record's bytes: the points that make a record exactly are those
// under 256 pixels long by the encoder's measure; the candidates of a record that none makes
// are those whose step from P is under 256 pixels on each axis.
struct Around {
  struct Point {
    int x, y;
    g80::Record record;
    bool exact_reach;  // under 256 pixels long, by the encoder's measure
    bool near;         // its step from P under 256 pixels on each axis
    bool wraps;        // 255 pixels or more: the length byte wraps
    Step drawn;        // for its record
  };
  int px, py;
  std::vector<Point> points;
  std::vector<std::vector<int>> by_bytes = std::vector<std::vector<int>>(angles * lengths);

  Around(int x, int y) : px(x), py(y) {
    const auto magnitudes = [](int v) {
      std::vector<int> list;
      for (int m = std::max(0, std::abs(v) - reach); m <= std::abs(v) + reach; ++m) {
        list.push_back(m);
        if (m != 0) list.push_back(-m);
      }
      return list;
    };
    for (const int qx : magnitudes(px))
      for (const int qy : magnitudes(py)) {
        if (qx < -32768 || qx > 32767 || qy < -32768 || qy > 32767) continue;
        const g80::Record r = g80::compute_record(p16(px), p16(py), p16(qx), p16(qy), 15, true);
        const double length = g80::vector_length(p16(px), p16(py), p16(qx), p16(qy));
        const bool near = std::abs(qx - px) <= reach && std::abs(qy - py) <= reach;
        if (length >= lengths && !near) continue;
        points.push_back({qx, qy, r, length < lengths, near, length >= 255, drawn(r)});
        if (length < lengths)
          by_bytes[static_cast<std::size_t>(angle_of(r) * lengths + r[1])].push_back(
              static_cast<int>(points.size() - 1));
      }
  }
  const std::vector<int>& made(int length, int angle) const {
    return by_bytes[static_cast<std::size_t>(angle * lengths + length)];
  }
};

g80::Record record(int length, int angle, std::uint8_t flags = 0xFF) {
  return {flags, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(angle & 0xFF),
          static_cast<std::uint8_t>(angle >> 8)};
}

// The order among the points of a record that no point makes: the distance of the step drawn
// for Q's record from the record's own drawn step, then the smaller |dy|, then |dx|.
std::array<long long, 3> drawn_rank(Step want, Step got, const Around& around, int qx, int qy) {
  return {squared(got.x - want.x, got.y - want.y), std::abs(qy - around.py),
          std::abs(qx - around.px)};
}

// The checks of record k of `shape`, ripped from point k, where `around` was made: a record that
// some point makes comes back with its length and angle bytes (from the pen's nearest point when
// `pen` is given); one that none makes gets, of every point under 256 pixels on each axis, the
// one drawn nearest, whose length does not wrap unless the record's length byte is 0; a record
// that is not a vector keeps the point.
void expect_ripped_well(const g80::Record& r, const g80::RippedShape& shape, int k,
                        const Around& around, const Step* pen = nullptr) {
  const int qx = shape.points[k + 1][0], qy = shape.points[k + 1][1];
  ASSERT_EQ(shape.points[k][0], around.px);
  ASSERT_EQ(shape.points[k][1], around.py);
  const g80::RecordFields f = g80::decode_record(r.data());
  const std::string what = "record " + std::to_string(k) + " length " + std::to_string(f.length) +
                           " angle " + std::to_string(f.angle) + " from " +
                           std::to_string(around.px) + "," + std::to_string(around.py);
  if (!f.vector) {
    EXPECT_TRUE(qx == around.px && qy == around.py) << what;
    return;
  }
  const std::vector<int>& makers = around.made(f.length, f.angle);
  EXPECT_EQ(shape.records[k].step_inexact, makers.empty()) << what;
  if (!makers.empty()) {
    if (pen == nullptr) return;
    const auto pen_rank = [&](int x, int y) {
      return std::array<long long, 3>{squared(x - pen->x, y - pen->y), std::abs(y - around.py),
                                      std::abs(x - around.px)};
    };
    std::array<long long, 3> best{std::numeric_limits<long long>::max(), 0, 0};
    for (const int i : makers)
      best = std::min(best, pen_rank(around.points[i].x, around.points[i].y));
    EXPECT_EQ(pen_rank(qx, qy), best) << what;
    return;
  }
  const Step want = drawn(r);
  std::array<long long, 3> best{std::numeric_limits<long long>::max(), 0, 0};
  for (const Around::Point& q : around.points)
    if (q.near && (!q.wraps || f.length == 0))
      best = std::min(best, drawn_rank(want, q.drawn, around, q.x, q.y));
  const Step got =
      drawn(g80::compute_record(p16(around.px), p16(around.py), p16(qx), p16(qy), 15, true));
  EXPECT_EQ(drawn_rank(want, got, around, qx, qy), best) << what;
  if (f.length != 0) {
    EXPECT_LT(g80::vector_length(p16(around.px), p16(around.py), p16(qx), p16(qy)), 255) << what;
  }
  EXPECT_DOUBLE_EQ(shape.records[k].drawn_difference, std::sqrt(static_cast<double>(best[0])))
      << what;
}

// At the bank's start point and at two positions where the encoder's differences of magnitudes
// make coordinates near and below 0 behave otherwise, a one-record shape is ripped exactly if
// and only if some point makes its record, for every length and angle byte.
TEST(ShapeRip, EveryRecordThatSomePointMakesIsFoundExactlyAndNoOther) {
  for (const auto start : {std::array<int, 2>{224, 232}, {3, 40}, {-20, -7}}) {
    const Around around(start[0], start[1]);
    int exact = 0, made = 0;
    for (int angle = 0; angle < angles; angle += 1)
      for (int length = 0; length < lengths; ++length) {
        const g80::Record r = record(length, angle);
        const g80::RippedShape shape = g80::rip_shape_from({&r, 1}, p16(start[0]), p16(start[1]));
        const bool can = !around.made(length, angle).empty();
        ASSERT_EQ(shape.records[0].exact, can)
            << "at " << start[0] << "," << start[1] << ": length " << length << " angle " << angle;
        exact += shape.records[0].exact;
        made += can;
      }
    EXPECT_EQ(exact, made);
    EXPECT_GT(made, 40000);  // most long vectors, few short ones
  }
}

// Records of every kind, from the bank's start point and from points on and near the axes:
// each takes the exact point nearest the pen, or the point drawn nearest, as the brute-force
// search over every whole-pixel point finds them.
TEST(ShapeRip, RecordsOfEveryKindTakeTheExactPointOrThePointDrawnNearest) {
  const auto made = [](int dx, int dy) {
    return g80::compute_record(g80::start_x, g80::start_y, p16(g80::start_x + dx),
                               p16(g80::start_y + dy), 15, false);
  };
  const struct {
    const char* kind;
    g80::Record record;
    bool exact;  // from the bank's start point
  } cases[] = {
      {"exact short, 10 up", {0x7F, 0x0B, 0xFF, 0x03}, true},
      {"exact long", made(180, -120), true},
      {"exact, 255 pixels: length byte 0", made(-255, 0), true},
      {"exact, no movement", made(0, 0), true},
      {"inexact short, 8 pixels at 45 degrees", {0x75, 0x08, 0x80, 0x00}, false},
      {"inexact short, 16 pixels at 45 degrees", {0x75, 0x10, 0x80, 0x00}, false},
      {"inexact short, 3 pixels", {0x75, 0x03, 0x40, 0x00}, false},
      {"inexact short, 5 pixels", {0x75, 0x05, 0x55, 0x01}, false},
      {"inexact long, 64 pixels at 45 degrees", {0x75, 0x40, 0x80, 0x00}, false},
      {"inexact long, 200 pixels", {0x75, 0xC8, 0x80, 0x00}, false},
      {"near the vertical axis, up", {0x75, 0x05, 0x00, 0x00}, false},
      {"near the vertical axis, down", {0x75, 0x05, 0x00, 0x02}, true},
      {"near the horizontal axis, right", {0x75, 0x10, 0x00, 0x01}, false},
      {"near the horizontal axis, left", {0x75, 0x64, 0x00, 0x03}, true},
      {"wrapping: length byte 0", {0x75, 0x00, 0x33, 0x01}, true},
      {"wrapping: length byte 0, no point", {0x75, 0x00, 0x00, 0x00}, false},
      {"wrapped: a 262-pixel step, no short one", made(150, 216), false},
      {"wrapped: a 282-pixel step, a short one too", made(200, 200), true},
      {"beam off", {0x00, 0x0B, 0xFF, 0x03}, true},
      {"not a vector", {0x7F, 0x0B, 0xFF, 0x05}, true},
  };
  for (const auto start : {std::array<int, 2>{224, 232}, {3, 40}, {-20, -7}, {250, 0}}) {
    const Around around(start[0], start[1]);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.kind);
      const g80::RippedShape shape =
          g80::rip_shape_from({&c.record, 1}, p16(start[0]), p16(start[1]));
      const Step step = drawn(c.record);
      const Step pen{start[0] + step.x, start[1] + step.y};
      expect_ripped_well(c.record, shape, 0, around, &pen);
      if (start[0] == g80::start_x && start[1] == g80::start_y) {
        EXPECT_EQ(shape.records[0].step_inexact, !c.exact);
      }
    }
  }
}

TEST(ShapeRip, RandomRecordsTakeTheExactPointOrThePointDrawnNearest) {
  const Around around(g80::start_x, g80::start_y);
  std::mt19937 random(25);
  for (int trial = 0; trial < 300; ++trial) {
    const g80::Record r =
        record(static_cast<int>(random() % lengths), static_cast<int>(random() % angles));
    const g80::RippedShape shape = g80::rip_shape_from({&r, 1}, g80::start_x, g80::start_y);
    const Step step = drawn(r);
    const Step pen{g80::start_x + step.x, g80::start_y + step.y};
    expect_ripped_well(r, shape, 0, around, &pen);
  }
}

// In shapes of arbitrary records, wherever the start lands, each record is checked from the
// point that the record before it made.
TEST(ShapeRip, EachRecordOfAShapeFromThePointBeforeIt) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 2; ++trial) {
    std::vector<g80::Record> records;
    for (int k = 0; k < 8; ++k)
      records.push_back(record(static_cast<int>(random() % (trial == 0 ? 24 : lengths)),
                               static_cast<int>(random() % angles),
                               static_cast<std::uint8_t>(random() % 128)));
    const g80::RippedShape shape = g80::rip_shape(records);
    for (int k = 0; k < static_cast<int>(records.size()); ++k)
      expect_ripped_well(records[static_cast<std::size_t>(k)], shape, k,
                         Around(shape.points[k][0], shape.points[k][1]));
  }
}

// Shapes as the encoder makes them from points anywhere in 16 bits (inside the drawing box,
// across both axes, near the ends of the range) come back as points whose records are the
// shapes' own, every one: the same steps, wherever ties fall.
TEST(ShapeRip, ShapesTheEncoderMadeComeBackExactly) {
  std::mt19937 random(7);
  g80::Bank bank = g80::Bank::fresh();
  g80::Bank ripped = g80::Bank::fresh();
  const struct {
    int first, last;  // of the coordinates
    int reach;        // of each step on each axis
    int start;        // of the first point, or where the drawing box starts
  } kinds[] = {
      {0, 447, 12, g80::start_x}, {0, 447, 180, g80::start_x}, {-400, 400, 60, 0},
      {-400, 400, 180, 300},      {32000, 32767, 120, 32500},  {-32768, -32000, 120, -32500},
      {-300, 300, 6, -2},
  };
  for (int trial = 0; trial < 420; ++trial) {
    const auto& kind = kinds[trial % std::size(kinds)];
    SCOPED_TRACE(trial);
    const int count = 2 + static_cast<int>(random() % 99);
    bank.counts[0] = static_cast<std::int16_t>(count);
    bank.points[0][0][0] = p16(kind.start);
    bank.points[0][0][1] = p16(kind.start == g80::start_x ? g80::start_y : kind.start);
    for (int k = 1; k < count; ++k) {
      std::int16_t* p = bank.points[0][k];
      const std::int16_t* before = bank.points[0][k - 1];
      const auto step = [&] {
        return static_cast<int>(random() % (2 * kind.reach + 1)) - kind.reach;
      };
      p[0] = p16(std::clamp<int>(before[0] + step(), kind.first, kind.last));
      p[1] = p16(std::clamp<int>(before[1] + step(), kind.first, kind.last));
      p[2] = static_cast<std::int16_t>(random() % 16);
    }
    const g80::ShapeRecords records = g80::shape_records(bank, 0);
    const g80::RippedShape shape = g80::rip_shape({records.begin(), records.end()});
    EXPECT_EQ(shape.not_exact, 0);
    shape.place(ripped, 0);
    const g80::ShapeRecords again = g80::shape_records(ripped, 0);
    ASSERT_EQ(again.count, records.count);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), records.begin()));
  }
}

// The shape starts at the bank's start point while that loses nothing; a shape that would cross
// an axis from there (the encoder sees its points' magnitudes) starts where it stays above 0,
// moved only along that axis.
TEST(ShapeRip, TheStartMovesOffAnAxisOnlyWhereThatMakesMoreExact) {
  g80::Bank bank = g80::Bank::fresh();
  const int ys[] = {420, 300, 150, 20, -30, -10, 60, 140};  // up across y = 0 and back
  bank.counts[0] = static_cast<std::int16_t>(std::size(ys));
  for (std::size_t k = 0; k < std::size(ys); ++k) {
    bank.points[0][k][0] = p16(100 + 9 * static_cast<int>(k));
    bank.points[0][k][1] = p16(ys[k]);
    bank.points[0][k][2] = 15;
  }
  const g80::ShapeRecords crossing = g80::shape_records(bank, 0);
  const g80::RippedShape moved = g80::rip_shape({crossing.begin(), crossing.end()});
  EXPECT_EQ(moved.not_exact, 0);
  EXPECT_EQ(moved.points[0][0], g80::start_x);
  EXPECT_GT(moved.points[0][1], g80::start_y);
  for (int k = 0; k < moved.count; ++k) EXPECT_GT(moved.points[k][1], 0) << k;

  const g80::Record up[] = {{0x7F, 0x0B, 0xFF, 0x03}, {0xFF, 0x65, 0xFF, 0x03}};  // 110 up
  const g80::RippedShape kept = g80::rip_shape(up);
  EXPECT_EQ(kept.not_exact, 0);
  EXPECT_EQ(kept.points[0][0], g80::start_x);
  EXPECT_EQ(kept.points[0][1], g80::start_y);
  EXPECT_EQ(kept.points[2][1], g80::start_y - 110);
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
