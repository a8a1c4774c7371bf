// Grid snapping and the length gauge.
#include "editor/gesture_math.h"

#include <gtest/gtest.h>

namespace vexdraw {
namespace {

// Tables of inputs and expected results pin down the snapping and the gauge, including the values
// where rounding or the length limit decides. Each failure prints its inputs, since all the cases
// of a test share one loop.
TEST(Snapping, ClearsTheLowGridBitsAndAddsEightToTheColumnOnly) {
  const struct {
    int value, grid, column, row, plain;
  } cases[] = {
      {101, 1, 108, 100, 100}, {103, 2, 108, 100, 100}, {103, 3, 104, 96, 96},
      {231, 4, 232, 224, 224}, {239, 4, 232, 224, 224}, {240, 4, 248, 240, 240},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(snap_column(c.value, c.grid), c.column) << c.value << " grid " << c.grid;
    EXPECT_EQ(snap_row(c.value, c.grid), c.row) << c.value << " grid " << c.grid;
    EXPECT_EQ(snap_plain(c.value, c.grid), c.plain) << c.value << " grid " << c.grid;
  }
}

// Rows 200 and 192 lie on either side of longest_vector: 63 by 8 steps gauge 254, 63 by 10 gauge
// 255. A difference of 3 pixels is no step, so it gauges 0.
TEST(LengthGauge, CountsInStepsOfFourPixelsPerAxis) {
  const struct {
    int16 px, py, qx, qy, gauge;
  } cases[] = {
      {224, 232, 324, 232, 100}, {224, 232, 479, 232, 252}, {224, 232, 480, 232, 256},
      {224, 232, 324, 332, 141}, {224, 232, 476, 200, 254}, {224, 232, 476, 192, 255},
      {224, 232, 231, 232, 4},   {224, 232, 227, 232, 0},   {10, 10, 0, 0, 11},
      {-20, 0, 0, 0, 20},     // differences of magnitudes: -20 counts as 20
      {0, 0, 639, 479, 794},  // beyond the 16-bit square
  };
  for (const auto& c : cases)
    EXPECT_EQ(length_gauge(c.px, c.py, c.qx, c.qy), c.gauge)
        << "(" << c.px << "," << c.py << ") to (" << c.qx << "," << c.qy << ")";
}

}  // namespace
}  // namespace vexdraw
