// The shape bank as a value: 78 shapes of at most 100 points, each point an x, a y and a colour.
#pragma once
#include <cstdint>

namespace g80 {

constexpr int shape_count = 78;  // shapes in a bank
constexpr int max_points = 100;  // points per shape
constexpr int max_colour = 15;   // colours 0..15; colour 0 makes a move point

// Where every shape starts: the crossing of the editor's drawing box's axes.
constexpr std::int16_t start_x = 224;
constexpr std::int16_t start_y = 232;

// Copying a bank copies its shapes. Bank{} holds zeros throughout, no shape having a point;
// Bank::fresh() has every shape at its start point.
struct Bank {
  std::int16_t points[shape_count][max_points][3] = {};  // point k of shape s: x, y, colour
  std::int16_t counts[shape_count] = {};                 // point count of each shape, 0..100

  // Every shape at its start point.
  static Bank fresh();

  // Shape s back to its start point: one move point at (start_x, start_y), the rest zeros.
  void reset_shape(int s);

  bool operator==(const Bank&) const = default;
};

}  // namespace g80
