// Scenario tests of the mouse wheel: a notch away from the user zooms in as F6 does, towards the
// user out as F5 does, with the same steps and limits and the same screen.
#include <vector>

#include "tests/support/screen_checks.h"
#include "viewer/state.h"
#include "viewer/viewer_scenario.h"

namespace vexview {
namespace {

using namespace testing;
using Wheel = Scenario;

TEST_F(Wheel, NotchesZoomAsTheKeysDo) {
  write_file("rom.bin", counting(300));
  const struct {
    std::vector<int> turns;  // the notches of each wheel event
    int f6, f5;              // the same as key presses
  } cases[] = {
      {{1}, 1, 0},
      {{-1}, 0, 1},
      {{1, 1, 1}, 3, 0},
      {{3}, 3, 0},
      {{-2, -2}, 0, 4},
      {std::vector<int>(30, 1), 30, 0},
      {{-10, -10, -5}, 0, 25},
  };
  for (const auto& c : cases) {
    Steps by_wheel;
    by_wheel.load("rom.bin");
    for (const int notches : c.turns) by_wheel.wheel(notches);
    run(by_wheel);
    const float wheel_zoom = zoom;
    const auto wheel_screen = support::screen_pixels();

    Steps by_keys;
    by_keys.load("rom.bin");
    for (int k = 0; k < c.f6; ++k) by_keys.press(scan::F6);
    for (int k = 0; k < c.f5; ++k) by_keys.press(scan::F5);
    run(by_keys);
    EXPECT_EQ(wheel_zoom, zoom) << c.f6 << " " << c.f5;
    EXPECT_EQ(wheel_screen, support::screen_pixels()) << c.f6 << " " << c.f5;
  }
}

TEST_F(Wheel, StopsAtTheLimitsOfTheKeys) {
  Steps in;
  for (int k = 0; k < 30; ++k) in.wheel(1);
  run(in);
  EXPECT_EQ(zoom, settings::zoom_max);

  Steps out;
  for (int k = 0; k < 60; ++k) out.wheel(-1);
  run(out);
  EXPECT_EQ(zoom, 0.05f);  // a step below zero comes back to the smallest zoom
  run(out.wheel(-1));
  EXPECT_GT(zoom, 0.0f);
}

}  // namespace
}  // namespace vexview
