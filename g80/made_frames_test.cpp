// The spin and the tween: the frames' points at each step, where they go, and the refusals.
#include "g80/made_frames.h"

#include <gtest/gtest.h>

#include <cmath>

#include "g80/record_rule.h"
#include "g80/shape_rebuild.h"
#include "g80/shape_records.h"

namespace {

using g80::Bank;

void set_shape(Bank& bank, int s, std::vector<std::array<int, 3>> points) {
  bank.reset_shape(s);
  bank.counts[s] = static_cast<std::int16_t>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k)
    for (int i = 0; i < 3; ++i) bank.points[s][k][i] = static_cast<std::int16_t>(points[k][i]);
}

// Every shape taken: none free.
Bank full_bank() {
  Bank bank = Bank::fresh();
  for (int s = 0; s < g80::shape_count; ++s) set_shape(bank, s, {{224, 232, 0}, {230, 232, 7}});
  return bank;
}

TEST(MadeFrames, NearestQuotientRoundsHalvesAwayFromZero) {
  const struct {
    std::int64_t n, d, q;
  } cases[] = {{1024, 3, 341}, {2048, 3, 683}, {5, 2, 3}, {-5, 2, -3}, {-7, 2, -4},
               {7, 3, 2},      {-7, 3, -2},    {0, 9, 0}, {4, 2, 2},   {-1, 4, 0}};
  for (const auto& c : cases) EXPECT_EQ(g80::nearest_quotient(c.n, c.d), c.q) << c.n << "/" << c.d;
}

// A spin's frame k is the at-sign key's copy turned by the nearest whole angle of k x T / N: the
// step of each frame's one long vector is the drawing rule's step of the shape's record at that
// angle, and a unit more or less would move it.
TEST(MadeFrames, SpinFramesAreTheTurnedCopyAtEachRoundedAngle) {
  Bank bank = full_bank();
  set_shape(bank, 10, {{224, 232, 0}, {224, 32, 9}});  // straight up, 200 pixels
  for (const int s : {3, 40, 41}) bank.reset_shape(s);
  for (const auto& [count, turn, angles] : {std::tuple{3, 1024, std::vector<int>{0, 341, 683}},
                                            std::tuple{2, -100, std::vector<int>{0, -50}},
                                            std::tuple{3, 5, std::vector<int>{0, 2, 3}}}) {
    const g80::MadeFrames made = g80::make_spin(bank, {}, "spin", 10, count, turn, 1.0f, 1.0);
    ASSERT_TRUE(made.made()) << made.refusal;
    const g80::Animation& animation = made.animations.list.at(0);
    ASSERT_EQ(animation.frames.size(), static_cast<std::size_t>(count));
    const g80::Record record = g80::shape_record(bank, 10, 1, 1.0);
    for (int k = 0; k < count; ++k) {
      const int s = animation.frames[k].shape;
      EXPECT_EQ(s, (std::array{3, 40, 41})[k]);
      EXPECT_EQ(animation.frames[k].ticks, 1);
      const g80::Motion m = g80::record_motion(record.data(), static_cast<std::int16_t>(angles[k]),
                                               1.0f, g80::encoder_pi);
      EXPECT_EQ(made.bank.counts[s], 2);
      EXPECT_EQ(made.bank.points[s][0][0], 224);
      EXPECT_EQ(made.bank.points[s][0][1], 232);
      EXPECT_EQ(made.bank.points[s][1][0], 224 + m.step_x()) << count << " " << k;
      EXPECT_EQ(made.bank.points[s][1][1], 232 + m.step_y()) << count << " " << k;
      EXPECT_EQ(made.bank.points[s][1][2], 9);
      for (const int off : {-1, 1}) {  // the next angle either way is another point
        const g80::Motion other = g80::record_motion(
            record.data(), static_cast<std::int16_t>(angles[k] + off), 1.0f, g80::encoder_pi);
        if (turn == 1024) {
          EXPECT_NE(std::pair(other.step_x(), other.step_y()), std::pair(m.step_x(), m.step_y()));
        }
      }
    }
    EXPECT_EQ(made.bank.points[10][1][1], 32);  // the original stays
  }
  // Frame 1 of three is a third of a turn on: right and down of the start.
  const g80::MadeFrames made = g80::make_spin(bank, {}, "spin", 10, 3, 1024, 1.0f, 1.0);
  EXPECT_GT(made.bank.points[40][1][0], 224 + 150);
  EXPECT_GT(made.bank.points[40][1][1], 232 + 80);
}

TEST(MadeFrames, SpinFrameZeroIsTheAtSignCopyUnturned) {
  Bank bank = Bank::fresh();
  set_shape(bank, 0, {{100, 100, 0}, {130, 140, 5}, {90, 100, 0}, {60, 70, 12}});
  const g80::MadeFrames made = g80::make_spin(bank, {}, "s", 0, 1, 1024, 1.0f, 1.0);
  ASSERT_TRUE(made.made()) << made.refusal;
  Bank at_sign = bank;
  at_sign.reset_shape(1);
  g80::turned_copy(at_sign, 0, 1, 0, 1.0f, 1.0);
  EXPECT_EQ(made.bank, at_sign);
  // The rebuild starts at the start point and steps each vector as encoded: (30, 40) is exact.
  EXPECT_EQ(made.bank.points[1][1][0], 224 + 30);
  EXPECT_EQ(made.bank.points[1][1][1], 232 + 40);
  EXPECT_EQ(made.bank.points[1][3][2], 12);
}

TEST(MadeFrames, TweenPointsAtTheExactSteps) {
  Bank bank = full_bank();
  for (const int s : {5, 6, 70}) bank.reset_shape(s);
  set_shape(bank, 20, {{-3, 10, 0}, {0, 0, 7}, {100, 50, 3}});
  set_shape(bank, 30, {{-2, 11, 5}, {5, -7, 1}, {40, 50, 9}});
  g80::MadeFrames made = g80::make_tween(bank, {}, "t", 20, 30, 1);
  ASSERT_TRUE(made.made()) << made.refusal;
  EXPECT_EQ(made.animations.list.at(0).frames, (std::vector<g80::Frame>{{20, 1}, {5, 1}, {30, 1}}));
  // Halves away from zero, of the whole value: -2.5 is -3, 10.5 is 11, 2.5 is 3, -3.5 is -4.
  const std::int16_t one[3][3] = {{-3, 11, 0}, {3, -4, 7}, {70, 50, 3}};
  EXPECT_EQ(made.bank.counts[5], 3);
  for (int p = 0; p < 3; ++p)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(made.bank.points[5][p][i], one[p][i]) << p << i;

  made = g80::make_tween(bank, {}, "t", 20, 30, 3);
  ASSERT_TRUE(made.made()) << made.refusal;
  EXPECT_EQ(made.animations.list.at(0).frames,
            (std::vector<g80::Frame>{{20, 1}, {5, 1}, {6, 1}, {70, 1}, {30, 1}}));
  // Quarters: x of point 2 goes 100, 85, 70, 55, 40; y of point 1 goes 0, -1.75, -3.5, -5.25.
  EXPECT_EQ(made.bank.points[5][2][0], 85);
  EXPECT_EQ(made.bank.points[6][2][0], 70);
  EXPECT_EQ(made.bank.points[70][2][0], 55);
  EXPECT_EQ(made.bank.points[5][1][1], -2);
  EXPECT_EQ(made.bank.points[6][1][1], -4);
  EXPECT_EQ(made.bank.points[70][1][1], -5);
  EXPECT_EQ(made.bank.points[70][2][2], 3);
  // Nothing but the free shapes changed.
  Bank others = made.bank;
  for (const int s : {5, 6, 70}) others.reset_shape(s);
  EXPECT_EQ(others, bank);
}

TEST(MadeFrames, RefusalsLeaveNothingMade) {
  Bank bank = full_bank();
  bank.reset_shape(7);
  set_shape(bank, 8, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
  g80::Animations taken;
  taken.list.push_back({"Spin", 30, g80::LoopMode::loop, {}, {}});
  const struct {
    g80::MadeFrames made;
    std::string refusal;
  } cases[] = {
      {g80::make_spin(bank, {}, "s", 0, 2, 1024, 1.0f, 1.0),
       "the frames need 2 free shapes (shapes with no point beyond the start point); the "
       "bank has 1"},
      {g80::make_spin(bank, taken, "spin", 0, 1, 1024, 1.0f, 1.0),
       "the bank has an animation named 'Spin' already"},
      {g80::make_spin(bank, {}, "9s", 0, 1, 1024, 1.0f, 1.0),
       "the animation name '9s' is not 1 to 31 letters, digits and _ starting with a letter"},
      {g80::make_spin(bank, {}, "s", 0, 0, 1024, 1.0f, 1.0), "a spin has 1 to 256 frames, not 0"},
      {g80::make_spin(bank, {}, "s", 78, 1, 1024, 1.0f, 1.0), "there is no shape 78"},
      {g80::make_tween(bank, {}, "t", 0, 8, 1),
       "shapes 0 and 8 have 2 and 3 points; a tween needs the same number in both"},
      {g80::make_tween(bank, {}, "t", 0, 1, 2),
       "the frames need 2 free shapes (shapes with no point beyond the start point); the "
       "bank has 1"},
      {g80::make_tween(bank, {}, "t", 0, 1, 255),
       "a tween has 1 to 254 frames between its two shapes, not 255"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.made.refusal, c.refusal);
    EXPECT_TRUE(c.made.animations.list.empty()) << c.refusal;
  }
  // A free source is not its own frame's shape: shape 7 is the one free shape but the source.
  EXPECT_EQ(g80::make_spin(bank, {}, "s", 7, 1, 1024, 1.0f, 1.0).refusal,
            "the frames need 1 free shape (shapes with no point beyond the start point); the "
            "bank has 0");
}

}  // namespace
