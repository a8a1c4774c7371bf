// The wheel's notches gather both ways up to their bound, and taking them leaves none.
#include "platform/mouse_wheel.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MouseWheel, GathersNotchesBothWaysAndTakingLeavesNone) {
  clear_wheel();
  EXPECT_EQ(take_wheel_notches(), 0);
  add_wheel_notches(1);
  add_wheel_notches(2);
  add_wheel_notches(-1);
  EXPECT_EQ(take_wheel_notches(), 2);
  EXPECT_EQ(take_wheel_notches(), 0);
  add_wheel_notches(-3);
  EXPECT_EQ(take_wheel_notches(), -3);
  add_wheel_notches(5);
  clear_wheel();
  EXPECT_EQ(take_wheel_notches(), 0);
}

TEST(MouseWheel, KeepsAtMostItsBoundEitherWay) {
  clear_wheel();
  for (int i = 0; i < 40; ++i) add_wheel_notches(1);
  EXPECT_EQ(take_wheel_notches(), most_wheel_notches);
  add_wheel_notches(-1000);
  EXPECT_EQ(take_wheel_notches(), -most_wheel_notches);
  add_wheel_notches(most_wheel_notches);
  add_wheel_notches(-1);  // turning back counts at once, however far it went the other way
  EXPECT_EQ(take_wheel_notches(), most_wheel_notches - 1);
}

}  // namespace
}  // namespace platform
