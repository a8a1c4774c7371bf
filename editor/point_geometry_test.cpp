// The reach of a click and the nearest point and vector within it.
#include "editor/point_geometry.h"

#include <gtest/gtest.h>

namespace vexdraw {
namespace {

// A line point at (100, 100), a move to (200, 100), a line down to (200, 200), and a point at
// (100, 100) again: the first and last coincide.
constexpr int16 shape[][3] = {{100, 100, 0}, {200, 100, 0}, {200, 200, 3}, {100, 100, 5}};
constexpr int count = 4;

TEST(PointGeometry, TheReachIsEightPixelsOrTheGridSpacingWhereThatIsMore) {
  EXPECT_EQ(click_reach(1), 8);
  EXPECT_EQ(click_reach(2), 8);
  EXPECT_EQ(click_reach(3), 8);
  EXPECT_EQ(click_reach(4), 16);
}

TEST(PointGeometry, NearestPointWithinReach) {
  const struct {
    int x, y, reach, point;
  } cases[] = {
      {200, 100, 8, 1},   // on it
      {205, 106, 8, 1},   // 7.8 away
      {206, 106, 8, -1},  // 8.5 away: out of reach
      {208, 100, 8, 1},   // exactly 8 away counts
      {206, 106, 16, 1},  // a wider grid reaches it
      {150, 150, 8, -1},  // far from every point
      {101, 101, 8, 0},   // two points equally near: the first
      {200, 196, 8, 2},   // nearer to point 2 than to the others
  };
  for (const auto& c : cases)
    EXPECT_EQ(nearest_point(shape, count, c.x, c.y, c.reach), c.point) << c.x << "," << c.y;
  EXPECT_EQ(nearest_point(shape, 0, 100, 100, 8), -1) << "a shape without points";
}

TEST(PointGeometry, NearestVectorWithinReachLinesAndMovesAlike) {
  const struct {
    int x, y, reach, vector;
  } cases[] = {
      {150, 100, 8, 1},   // on the move from point 0 to point 1
      {150, 107, 8, 1},   // 7 pixels below it
      {150, 109, 8, -1},  // 9 below: out of reach
      {206, 150, 8, 2},   // beside the line from point 1 to point 2
      {150, 148, 8, 3},   // on the diagonal from point 2 back to point 3 (2.8 away)
      {230, 150, 8, -1},  // beside the line's span but too far off
      {200, 208, 8, 2},   // past the line's end: the distance to its end point
      {150, 115, 16, 1},  // a wider grid reaches it
      {200, 100, 8, 1},   // on the point shared by two vectors: the first
  };
  for (const auto& c : cases)
    EXPECT_EQ(nearest_vector(shape, count, c.x, c.y, c.reach), c.vector) << c.x << "," << c.y;
  EXPECT_EQ(nearest_vector(shape, 1, 100, 100, 8), -1) << "one point makes no vector";
  const int16 same[][3] = {{50, 50, 0}, {50, 50, 1}};
  EXPECT_EQ(nearest_vector(same, 2, 55, 55, 8), 1) << "a vector whose points coincide";
}

}  // namespace
}  // namespace vexdraw
