// The G-80 records of one shape of the store, one per vector, as the ROM binary export writes
// them: stored coordinates, or scaled ones for the editor's test encoding. Shared by the editor
// and by the tools that pack or draw a whole bank.
#pragma once
#include <array>

#include "g80/record.h"
#include "globals.h"

namespace vexdraw {

struct ShapeRecords {
  std::array<g80::Record, max_points - 1> records;
  int count;  // vectors of the shape: its point count less one, 0 for 0 or 1 points
  const g80::Record* begin() const { return records.data(); }
  const g80::Record* end() const { return records.data() + count; }
};

// The record of the vector from point k - 1 to point k of `shape` (1 <= k < count), every
// coordinate multiplied by `scale` and truncated first; the last vector carries the end flag.
g80::Record shape_record(int shape, int k, double scale);

// Every record of `shape` at full size, in point order: the bytes of its ROM binary.
ShapeRecords shape_records(int shape);

}  // namespace vexdraw
