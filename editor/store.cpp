// The shape store: 78 shapes of at most 100 points, counts 0..100, colours 0..15.
#include "editor/store.h"

#include <cstring>

#include "editor/selection.h"

namespace vexdraw {

// A shape reset, pasted over or loaded holds other points: the selection ends with it.
void clear_all() {
  bank = g80::Bank::fresh();
  end_selection();
}

void reset_shape() {
  bank.reset_shape(current);
  end_selection();
}

void copy() {
  const int n = last_vector[current];
  std::memcpy(scratchlist, vectorlist[current], sizeof scratchlist[0] * n);
  scratchlast = last_vector[current];
}

void paste() {
  const int n = scratchlast;
  std::memcpy(vectorlist[current], scratchlist, sizeof scratchlist[0] * n);
  last_vector[current] = scratchlast;
  end_selection();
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
