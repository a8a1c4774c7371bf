// The G-80 records of one shape of a bank, one per vector, as the ROM binary export writes
// them: stored coordinates, or scaled ones for the editor's test encoding; and the vectors of
// the shape whose length wraps.
#pragma once
#include <array>
#include <vector>

#include "g80/bank.h"
#include "g80/record.h"

namespace g80 {

struct ShapeRecords {
  std::array<Record, max_points - 1> records;
  int count;  // vectors of the shape: its point count less one, 0 for 0 or 1 points
  const Record* begin() const { return records.data(); }
  const Record* end() const { return records.data() + count; }
};

// The record of the vector from point k - 1 to point k of `shape` (1 <= k < count), every
// coordinate multiplied by `scale` and truncated first; the last vector carries the end flag.
Record shape_record(const Bank& bank, int shape, int k, double scale);

// Every record of `shape` at full size, in point order: the bytes of its ROM binary.
ShapeRecords shape_records(const Bank& bank, int shape);

// A vector of more than longest_vector pixels, whose record's length byte wraps.
struct WrappedVector {
  int point;   // the vector runs from point - 1 to point
  int pixels;  // its whole pixel length
};

// The vectors of `shape` at full size whose length wraps, in point order.
std::vector<WrappedVector> wrapped_vectors(const Bank& bank, int shape);

}  // namespace g80
