// The distance from a point to a polyline, answered from a grid of the polyline's segments so
// that measuring many points against a long polyline costs about one look per point instead of
// one per segment. The answer is exactly the nearest segment's distance_to_segment, as a walk
// over every segment would give it. Also the farthest that the points of one polyline lie from
// another, which stops measuring a point as soon as it is known not to be the farthest.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "svg/geometry.h"

namespace vexsvg {

class PolylineDistance {
 public:
  // `line` must outlive the index and hold at least one point; `queries` is about how many
  // points will be measured.
  PolylineDistance(const std::vector<Vec>& line, std::size_t queries);

  // The distance from p; once a segment within `enough` of p is found, that segment's distance
  // (at most `enough`) instead.
  double to(Vec p, double enough = 0) const;

 private:
  void visit_cell(int col, int row, Vec p, double& best) const;

  const std::vector<Vec>& line_;
  double x0_ = 0, y0_ = 0, cell_ = 1;
  int cols_ = 1, rows_ = 1;
  std::vector<std::uint32_t> starts_;    // per cell, where its segments begin in entries_
  std::vector<std::uint32_t> segments_;  // segment i runs from line_[i] to line_[i + 1]
  // The query that last measured each segment: one that crosses many cells is measured once.
  mutable std::vector<std::uint32_t> measured_by_;
  mutable std::uint32_t query_ = 0;
};

// The farthest that a point of `from` lies from the polyline `line` (each holds at least one
// point), or `at_least` when that is more.
double farthest(const std::vector<Vec>& from, const std::vector<Vec>& line, double at_least = 0);

}  // namespace vexsvg
