// Encoding the vectors of one stored shape into G-80 records.
#include "shape_records.h"

namespace vexdraw {

namespace {

int16 scaled(int16 coordinate, double scale) {
  // The cast to int drops the fraction towards zero: 225 at 0.5 becomes 112, and -3 becomes -1.
  return static_cast<int16>(static_cast<int>(coordinate * scale));
}

}  // namespace

g80::Record shape_record(int shape, int k, double scale) {
  const int16* p = vectorlist[shape][k - 1];
  const int16* q = vectorlist[shape][k];
  // A shape of 4 points has vectors k = 1 to 3, so k = 3 is the last.
  const bool last = k == last_vector[shape] - 1;
  return g80::compute_record(scaled(p[0], scale), scaled(p[1], scale), scaled(q[0], scale),
                             scaled(q[1], scale), q[2], last);
}

ShapeRecords shape_records(int shape) {
  ShapeRecords list{};
  // With 0 or 1 points the loop never runs and the count stays 0.
  for (int k = 1; k < last_vector[shape]; ++k)
    list.records[list.count++] = shape_record(shape, k, 1.0);
  return list;
}

}  // namespace vexdraw
