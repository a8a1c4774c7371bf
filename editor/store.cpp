// The shape store: 78 shapes of at most 100 points, counts 0..100, colours 0..15.
#include "store.h"

#include <cstring>

namespace vexdraw {

namespace {

void reset_shape_at(int s) {
  std::memset(vectorlist[s], 0, sizeof vectorlist[s]);
  vectorlist[s][0][0] = start_x;
  vectorlist[s][0][1] = start_y;
  vectorlist[s][0][2] = 0;
  last_vector[s] = 1;
}

}  // namespace

void clear_all() {
  for (int s = 0; s < shape_count; ++s) reset_shape_at(s);
}

void reset_shape() { reset_shape_at(current); }

void copy() {
  const int n = last_vector[current];
  std::memcpy(scratchlist, vectorlist[current], sizeof scratchlist[0] * n);
  scratchlast = last_vector[current];
}

void paste() {
  const int n = scratchlast;
  std::memcpy(vectorlist[current], scratchlist, sizeof scratchlist[0] * n);
  last_vector[current] = scratchlast;
}

bool append_point(int16 px, int16 py, int16 colour) {
  const int n = last_vector[current];
  if (n >= max_points) return false;
  vectorlist[current][n][0] = px;
  vectorlist[current][n][1] = py;
  vectorlist[current][n][2] = colour;
  last_vector[current] = static_cast<int16>(n + 1);
  return true;
}

}  // namespace vexdraw
