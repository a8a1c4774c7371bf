// The keyboard buffer keeps order and drops what does not fit.
#include "platform/key_queue.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// These tests check that the ring of 32 slots returns codes in order and refuses extra ones.
// Twenty codes per round move the head on by 20, so the second round fills slots 20 to 31, then 0
// to 7.
TEST(KeyQueue, FirstInFirstOutAcrossTheRingsEnd) {
  clear_keys();
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 20; ++i) push_key(100 * round + i);
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(key_waiting());
      EXPECT_EQ(pop_key(), 100 * round + i);
    }
  }
  EXPECT_FALSE(key_waiting());
}

TEST(KeyQueue, DropsCodesBeyondItsCapacity) {
  clear_keys();
  // Codes 32 to 36 find the queue full and are dropped, so 0 to 31 come out.
  for (int i = 0; i < key_queue_capacity + 5; ++i) push_key(i);
  for (int i = 0; i < key_queue_capacity; ++i) EXPECT_EQ(pop_key(), i);
  EXPECT_FALSE(key_waiting());
  push_key(7);
  clear_keys();
  EXPECT_FALSE(key_waiting());
}

}  // namespace
}  // namespace platform
