// Scenario test: the editor has no use for the mouse wheel, so turning it changes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "editor/globals.h"
#include "editor/scenario.h"

namespace vexdraw {
namespace {

using namespace testing;
using Wheel = InTempFolder;

TEST_F(Wheel, TurningItChangesNothing) {
  Script plain;
  drag(plain, 230, 232, 300, 300, left);
  rest(plain, rest_x, rest_y, 3);
  run_editor(plain);
  const auto screen = support::screen_pixels();
  const float plain_zoom = zoom;
  const int points = last_vector[0];

  Script turned;
  drag(turned, 230, 232, 300, 300, left);
  for (const int notches : {1, 3, -1, -5}) turned.wheel(notches).mouse(rest_x, rest_y);
  rest(turned, rest_x, rest_y, 3);
  const Outcome out = run_editor(turned);
  EXPECT_FALSE(out.exited);
  EXPECT_EQ(support::screen_pixels(), screen);
  EXPECT_EQ(zoom, plain_zoom);
  EXPECT_EQ(last_vector[0], points);
}

}  // namespace
}  // namespace vexdraw
