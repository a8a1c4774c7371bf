// A bank's shapes reset to their start point.
#include "g80/bank.h"

#include <cstring>

namespace g80 {

Bank Bank::fresh() {
  Bank bank;
  for (int s = 0; s < shape_count; ++s) bank.reset_shape(s);
  return bank;
}

void Bank::reset_shape(int s) {
  std::memset(points[s], 0, sizeof points[s]);
  points[s][0][0] = start_x;
  points[s][0][1] = start_y;
  points[s][0][2] = 0;
  counts[s] = 1;
}

}  // namespace g80
