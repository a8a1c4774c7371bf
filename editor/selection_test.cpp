// The selection following its point through inserts and removals, and ending with its point,
// with another current shape, and with a reset, a paste or a bank reset.
#include "editor/selection.h"

#include <gtest/gtest.h>

#include <cstring>

#include "editor/store.h"

namespace vexdraw {
namespace {

class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_globals();
    clear_all();
    // Drops the point clear_all leaves, so index k is the point with x 10 * k. The x values all
    // differ, so a shifted run cannot match by accident.
    last_vector[current] = 0;
    for (int k = 0; k < 6; ++k) append_point(static_cast<int16>(10 * k), 0, 1);
  }
  // Moves the points from k on up one slot. The new point keeps the colour of the one that stood
  // at k. The shape must hold fewer than max_points points.
  static void insert_at(int k, int16 px) {
    const int n = last_vector[current];
    std::memmove(vectorlist[current][k + 1], vectorlist[current][k], sizeof(int16[3]) * (n - k));
    vectorlist[current][k][0] = px;
    vectorlist[current][k][1] = 5;
    last_vector[current] = static_cast<int16>(n + 1);
  }
  // k + run must not exceed the count: memmove takes an unsigned size, so a negative remainder
  // would become a huge move.
  static void remove_at(int k, int run = 1) {
    const int n = last_vector[current];
    std::memmove(vectorlist[current][k], vectorlist[current][k + run],
                 sizeof(int16[3]) * (n - k - run));
    last_vector[current] = static_cast<int16>(n - run);
  }
};

TEST_F(Selection, NoneAtFirstThenThePointSelected) {
  EXPECT_EQ(selected_point(), -1);
  select_point(3);
  EXPECT_EQ(selected_point(), 3);
  end_selection();
  EXPECT_EQ(selected_point(), -1);
}

TEST_F(Selection, FollowsItsPointThroughInsertsAndRemovalsAroundIt) {
  const struct {
    const char* what;
    void (*change)();
    int selected;
  } cases[] = {
      {"a point inserted before it", [] { insert_at(1, 99); }, 4},
      {"a point inserted just before it", [] { insert_at(3, 99); }, 4},
      {"a point inserted after it", [] { insert_at(4, 99); }, 3},
      {"a point appended", [] { append_point(7, 7, 1); }, 3},
      {"a point removed before it", [] { remove_at(0); }, 2},
      {"two points removed before it", [] { remove_at(1, 2); }, 1},
      {"a point removed after it", [] { remove_at(4); }, 3},
      {"the last point removed", [] { --last_vector[current]; }, 3},
      {"the point itself moved", [] { vectorlist[current][3][0] = 77; }, 3},
      {"every point moved (the origin tool)",
       [] {
         for (int k = 0; k < last_vector[current]; ++k) vectorlist[current][k][1] += 8;
       },
       3},
      {"the point itself removed", [] { remove_at(3); }, -1},
      {"a run of points with it removed", [] { remove_at(2, 3); }, -1},
      {"every point from it on removed", [] { last_vector[current] = 3; }, -1},
      {"another shape current", [] { current = 1; }, -1},
      {"the shape reset", [] { reset_shape(); }, -1},
      {"the bank reset", [] { clear_all(); }, -1},
      {"the clipboard pasted over it", [] { paste(); }, -1},
      {"a point inserted and another removed",
       [] {
         // Leaves x 0, 99, 10, 20, 50: five points against the six seen, which no single removed
         // run explains. With only one removal the count would be six again, and followed_index
         // takes an equal count as points moved in place and would answer 3.
         insert_at(1, 99);
         remove_at(4);
         remove_at(4);
       },
       -1},
  };
  for (const auto& c : cases) {
    // The cases change the store for good, so the points are built anew; select_point then
    // overwrites whatever selection the last case left.
    SetUp();
    select_point(3);
    c.change();
    EXPECT_EQ(selected_point(), c.selected) << c.what;
  }
}

TEST_F(Selection, FollowsStepByStepAcrossLooks) {
  select_point(2);
  insert_at(0, 99);
  // This look makes the seven points the new baseline, with the selection at 3, so the next insert
  // takes it to 4.
  follow_selection();
  insert_at(0, 98);
  EXPECT_EQ(selected_point(), 4);
  remove_at(0);
  follow_selection();
  current = 1;
  current = 0;  // back before a look: still the same shape
  EXPECT_EQ(selected_point(), 3);
}

}  // namespace
}  // namespace vexdraw
