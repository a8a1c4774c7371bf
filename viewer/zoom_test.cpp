// The zoom steps on the 32-bit factor: the values that runs of F6 and F5 go through.
#include "viewer/zoom.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "viewer/state.h"

namespace vexview {
namespace {

std::string shown() {
  char text[32];
  std::snprintf(text, sizeof text, "%1.2f", static_cast<double>(zoom));
  return text;
}

TEST(Zoom, InReachesTwoAndStays) {
  reset_state();
  for (int k = 0; k < 20; ++k) zoom_in();
  EXPECT_LT(zoom, 2.0f);
  EXPECT_NEAR(zoom, 1.999999f, 1e-6f);
  EXPECT_EQ(shown(), "2.00");
  zoom_in();
  EXPECT_EQ(zoom, 2.0f);
  for (int k = 0; k < 9; ++k) zoom_in();
  EXPECT_EQ(zoom, 2.0f);
}

TEST(Zoom, OutFallsBelowZeroAndAlternates) {
  reset_state();
  for (int k = 0; k < 19; ++k) zoom_out();
  EXPECT_NEAR(zoom, 0.0499998f, 1e-7f);
  EXPECT_EQ(shown(), "0.05");
  zoom_out();
  EXPECT_EQ(zoom, 0.05f);
  zoom_out();
  EXPECT_GT(zoom, 0.0f);
  EXPECT_NEAR(zoom, 7.45e-10f, 1e-11f);
  EXPECT_EQ(shown(), "0.00");
  zoom_out();
  EXPECT_EQ(zoom, 0.05f);
  zoom_out();
  EXPECT_NEAR(zoom, 7.45e-10f, 1e-11f);
}

}  // namespace
}  // namespace vexview
