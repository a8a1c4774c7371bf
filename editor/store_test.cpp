// The shape store's reset, clipboard and append, with the invariants they keep.
#include "editor/store.h"

#include <gtest/gtest.h>

#include "editor/globals.h"

namespace vexdraw {
namespace {

class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    // clear_all leaves the clipboard and current alone, so this call must give the tests their
    // start values for those.
    reset_globals();
    clear_all();
  }
  // Gives the current shape n points (10 * k, 20 * k, k % 16).
  static void fill(int n) {
    // Counting from 0 makes the first append overwrite the start point, so the shape ends with
    // exactly n points, not n + 1.
    last_vector[current] = 0;
    for (int k = 0; k < n; ++k)
      ASSERT_TRUE(append_point(static_cast<int16>(10 * k), static_cast<int16>(20 * k),
                               static_cast<int16>(k % 16)));
  }
};

TEST_F(Store, StartsWithEveryShapeAtItsStartPoint) {
  for (int s = 0; s < shape_count; ++s) {
    ASSERT_EQ(last_vector[s], 1);
    EXPECT_EQ(vectorlist[s][0][0], 224);
    EXPECT_EQ(vectorlist[s][0][1], 232);
    EXPECT_EQ(vectorlist[s][0][2], 0);
    for (int k = 1; k < max_points; ++k)
      for (int i = 0; i < 3; ++i) ASSERT_EQ(vectorlist[s][k][i], 0) << s << " " << k;
  }
  EXPECT_EQ(scratchlast, 0);
  EXPECT_EQ(current, 0);
}

TEST_F(Store, PasteOfTheEmptyClipboardLeavesNoPoints) {
  current = 5;
  // An empty clipboard copies zero bytes, so the count changes but the old start point remains in
  // storage.
  paste();
  EXPECT_EQ(last_vector[5], 0);
  EXPECT_EQ(vectorlist[5][0][0], 224);  // storage kept, outside the shape
}

TEST_F(Store, CopyThenPasteGivesTheShapeBack) {
  fill(7);
  int16 before[max_points][3];
  std::copy(&vectorlist[0][0][0], &vectorlist[0][0][0] + sizeof before / sizeof(int16),
            &before[0][0]);
  copy();
  paste();
  EXPECT_EQ(last_vector[0], 7);
  // Only the 7 points in use are compared, 21 values, though the whole storage was saved.
  EXPECT_TRUE(std::equal(&before[0][0], &before[0][0] + 7 * 3, &vectorlist[0][0][0]));
}

TEST_F(Store, ShorterPasteKeepsStalePointsOutsideTheShape) {
  fill(3);
  copy();
  current = 1;
  fill(10);
  paste();
  EXPECT_EQ(last_vector[1], 3);
  // Point 9 was filled with 10 * 9 = 90, and the paste overwrote points 0 to 2 only.
  EXPECT_EQ(vectorlist[1][9][0], 90);  // still in storage
  // The append goes to index 3, the pasted count, and replaces the stale point (30, 60, 3) there.
  ASSERT_TRUE(append_point(1, 2, 3));
  EXPECT_EQ(vectorlist[1][3][0], 1);
  EXPECT_EQ(vectorlist[1][3][1], 2);
  EXPECT_EQ(vectorlist[1][3][2], 3);
  EXPECT_EQ(last_vector[1], 4);
}

TEST_F(Store, ClearAllKeepsTheClipboardAndCurrent) {
  current = 4;
  fill(5);
  copy();
  clear_all();
  EXPECT_EQ(current, 4);
  EXPECT_EQ(last_vector[4], 1);
  paste();
  EXPECT_EQ(last_vector[4], 5);
  // The clipboard has its own storage, so point 4 returns with x = 10 * 4 after the bank was
  // replaced.
  EXPECT_EQ(vectorlist[4][4][0], 40);
}

TEST_F(Store, FullShapeFillsTheClipboardAndRefusesAnotherPoint) {
  fill(max_points);
  copy();
  EXPECT_EQ(scratchlast, 100);
  current = 1;
  vectorlist[2][0][0] = 777;  // the shape after the full one must stay untouched
  paste();
  // At a count of 100 the next index would be one past the shape's last point, 99.
  EXPECT_FALSE(append_point(5, 5, 5));
  EXPECT_EQ(last_vector[1], 100);
  EXPECT_EQ(vectorlist[2][0][0], 777);
  EXPECT_EQ(last_vector[2], 1);
}

TEST_F(Store, ResetShapeZeroesEveryPointOfTheCurrentShapeOnly) {
  current = 3;
  fill(20);
  // The marker differs from the fresh value 224, so a reset that reached shape 4 would show.
  vectorlist[4][0][0] = 1;
  reset_shape();
  EXPECT_EQ(last_vector[3], 1);
  EXPECT_EQ(vectorlist[3][0][0], 224);
  // Point 19 held (190, 380): zeros here prove that the storage was cleared, not just the count
  // lowered as a shorter paste does.
  EXPECT_EQ(vectorlist[3][19][0], 0);
  EXPECT_EQ(vectorlist[3][19][1], 0);
  EXPECT_EQ(vectorlist[4][0][0], 1);
}

}  // namespace
}  // namespace vexdraw
