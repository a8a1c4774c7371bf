// Grid snapping and the length gauge.
#include "editor/gesture_math.h"

#include <cmath>
#include <cstdlib>

namespace vexdraw {

// Snapping shifts the low bits out and back, so 103 at 3 bits gives 96, and the column then adds 8
// for 104. The gauge works on magnitudes in whole steps.
int16 snap_plain(int value, int grid_bits) {
  return static_cast<int16>((value >> grid_bits) << grid_bits);
}

int16 snap_column(int column, int grid_bits) {
  return static_cast<int16>(snap_plain(column, grid_bits) + 8);
}

int16 snap_row(int row, int grid_bits) { return snap_plain(row, grid_bits); }

int16 length_gauge(int16 px, int16 py, int16 qx, int16 qy) {
  const long steps_x = (std::abs(px) - std::abs(qx)) / 4;
  const long steps_y = (std::abs(py) - std::abs(qy)) / 4;
  const long s = steps_x * steps_x + steps_y * steps_y;
  // The cast cuts the fraction: 25 by 25 steps give 141.4, so 141.
  return static_cast<int16>(static_cast<long>(4.0 * std::sqrt(static_cast<double>(s))));
}

}  // namespace vexdraw
