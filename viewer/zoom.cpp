// The zoom steps: the step is the double 0.05, added in double precision and stored back as a
// 32-bit float, so that the float's rounding shapes the values the steps go through.
#include "viewer/zoom.h"

#include "viewer/state.h"

namespace vexview {

namespace {
constexpr double zoom_step = 0.05;
}

void zoom_in() {
  zoom = static_cast<float>(static_cast<double>(zoom) + zoom_step);
  if (zoom > settings::zoom_max) zoom = settings::zoom_max;
}

void zoom_out() {
  zoom = static_cast<float>(static_cast<double>(zoom) - zoom_step);
  if (zoom < 0) zoom = static_cast<float>(zoom_step);
}

}  // namespace vexview
