// Distances from a place to the points and vectors of a shape.
#include "editor/point_geometry.h"

#include <algorithm>

namespace vexdraw {

namespace {

double squared(double v) { return v * v; }

// The squared distance from (px, py) to the segment from (ax, ay) to (bx, by).
double segment_distance2(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double length2 = dx * dx + dy * dy;
  const double t =
      length2 == 0.0 ? 0.0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0);
  return squared(px - (ax + t * dx)) + squared(py - (ay + t * dy));
}

}  // namespace

int click_reach(int grid_bits) { return std::max(8, 1 << grid_bits); }

int nearest_point(const int16 (*points)[3], int count, int px, int py, int reach) {
  int best = -1;
  double best_distance2 = squared(reach);
  for (int k = 0; k < count; ++k) {
    const double d2 = squared(points[k][0] - px) + squared(points[k][1] - py);
    if (d2 < best_distance2 || (best < 0 && d2 == best_distance2)) {
      best = k;
      best_distance2 = d2;
    }
  }
  return best;
}

int nearest_vector(const int16 (*points)[3], int count, int px, int py, int reach) {
  int best = -1;
  double best_distance2 = squared(reach);
  for (int k = 1; k < count; ++k) {
    const double d2 =
        segment_distance2(px, py, points[k - 1][0], points[k - 1][1], points[k][0], points[k][1]);
    if (d2 < best_distance2 || (best < 0 && d2 == best_distance2)) {
      best = k;
      best_distance2 = d2;
    }
  }
  return best;
}

}  // namespace vexdraw
