// Encoding the vectors of one shape of a bank into G-80 records.
#include "g80/shape_records.h"

namespace g80 {

namespace {

// Truncates toward zero, so -5 at scale 0.5 becomes -2; a scale of 1.0 leaves the coordinate as it
// is.
std::int16_t scaled(std::int16_t coordinate, double scale) {
  return static_cast<std::int16_t>(static_cast<int>(coordinate * scale));
}

}  // namespace

Record shape_record(const Bank& bank, int shape, int k, double scale) {
  const std::int16_t* p = bank.points[shape][k - 1];
  const std::int16_t* q = bank.points[shape][k];
  const bool last = k == bank.counts[shape] - 1;
  // The colour comes from the point where the vector ends, so the colour of a shape's first point
  // enters no record.
  return compute_record(scaled(p[0], scale), scaled(p[1], scale), scaled(q[0], scale),
                        scaled(q[1], scale), q[2], last);
}

ShapeRecords shape_records(const Bank& bank, int shape) {
  ShapeRecords list{};
  // Starts at the second point, so a shape of 0 or 1 points yields no records.
  for (int k = 1; k < bank.counts[shape]; ++k)
    list.records[list.count++] = shape_record(bank, shape, k, 1.0);
  return list;
}

std::vector<WrappedVector> wrapped_vectors(const Bank& bank, int shape) {
  std::vector<WrappedVector> wrapped;
  for (int k = 1; k < bank.counts[shape]; ++k) {
    const std::int16_t* p = bank.points[shape][k - 1];
    const std::int16_t* q = bank.points[shape][k];
    // Truncated as in the encoder, so a length of 254.9 counts as 254 and is not reported.
    const int pixels = static_cast<int>(vector_length(p[0], p[1], q[0], q[1]));
    if (pixels > longest_vector) wrapped.push_back({k, pixels});
  }
  return wrapped;
}

}  // namespace g80
