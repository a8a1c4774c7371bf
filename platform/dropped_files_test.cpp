/*
 * Checks that dropped paths come out oldest first, that a full queue refuses newcomers and that
 * clearing empties it; the queue outlives a single test, so each test clears it before use.
 */
#include "platform/dropped_files.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(DroppedFiles, ComeOutOldestFirstThenNothing) {
  clear_dropped_files();
  EXPECT_FALSE(take_dropped_file());
  add_dropped_file("a.g80");
  add_dropped_file("b g80/with space.g80");
  EXPECT_EQ(take_dropped_file(), "a.g80");
  EXPECT_EQ(take_dropped_file(), "b g80/with space.g80");
  EXPECT_FALSE(take_dropped_file());
}

TEST(DroppedFiles, KeepAtMostTheLimitAndLeaveOutTheNewest) {
  clear_dropped_files();
  // With the limit at 16, 21 paths are offered: 0 to 15 stay, 16 to 20 are refused.
  for (int i = 0; i < most_dropped_files + 5; ++i) add_dropped_file(std::to_string(i));
  for (int i = 0; i < most_dropped_files; ++i) EXPECT_EQ(take_dropped_file(), std::to_string(i));
  EXPECT_FALSE(take_dropped_file());
}

TEST(DroppedFiles, ClearEmptiesTheQueue) {
  clear_dropped_files();
  add_dropped_file("x");
  clear_dropped_files();
  EXPECT_FALSE(take_dropped_file());
}

}  // namespace
}  // namespace platform
