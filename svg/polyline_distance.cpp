// The segment grid: cells about as large as the segments, each segment listed in every cell it
// passes through; a query looks at rings of cells around its own until no unseen cell can hold
// anything nearer than what it found.
#include "svg/polyline_distance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "svg/portable_math.h"

namespace vexsvg {

namespace {

// Below this many point-to-segment measurements a plain walk is quicker than building a grid.
constexpr double smallest_indexed_work = 1 << 14;

// A polyline of at most this many points is walked whole for each point, never gridded: a point
// far from a grid's segments may have to look through most of its cells, while a walk is never
// more than this many looks.
constexpr std::size_t longest_walked_line = 128;

// The cells that the segment from a to b passes through, each given once to `add`: the segment
// is cut into pieces no longer than a cell, and each piece covers at most 2 x 2 cells.
template <typename Add>
void for_cells(Vec a, Vec b, double x0, double y0, double cell, int cols, int rows, Add add) {
  const double length = portable::hypot(b.x - a.x, b.y - a.y);
  const int pieces = std::max(1, static_cast<int>(std::ceil(length / cell)));
  const auto col = [&](double x) {
    return std::clamp(int(std::floor((x - x0) / cell)), 0, cols - 1);
  };
  const auto row = [&](double y) {
    return std::clamp(int(std::floor((y - y0) / cell)), 0, rows - 1);
  };
  Vec from = a;
  for (int k = 1; k <= pieces; ++k) {
    const Vec to =
        k == pieces ? b : Vec{a.x + (b.x - a.x) * k / pieces, a.y + (b.y - a.y) * k / pieces};
    for (int r = row(std::min(from.y, to.y)); r <= row(std::max(from.y, to.y)); ++r)
      for (int c = col(std::min(from.x, to.x)); c <= col(std::max(from.x, to.x)); ++c)
        add(r * cols + c);
    from = to;
  }
}

}  // namespace

PolylineDistance::PolylineDistance(const std::vector<Vec>& line, std::size_t queries)
    : line_(line) {
  if (line.size() < 2) return;
  Box box;
  double length = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    box.take(line[i]);
    if (i > 0) length += portable::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
  }
  const double n = static_cast<double>(line.size() - 1);
  const double w = box.max_x - box.min_x, h = box.max_y - box.min_y;
  // About one cell per segment, whether the segments spread over an area or lie along a line;
  // up to 16 per segment when many more points will be measured than there are segments.
  const double finer = std::sqrt(std::clamp(static_cast<double>(queries) / n, 1.0, 16.0));
  cell_ = std::max({std::sqrt(w * h / n), length / n, std::max(w, h) / 4096}) / finer;
  if (!(cell_ > 0)) cell_ = 1;
  x0_ = box.min_x;
  y0_ = box.min_y;
  cols_ = static_cast<int>(w / cell_) + 1;
  rows_ = static_cast<int>(h / cell_) + 1;
  const std::size_t cells = static_cast<std::size_t>(cols_) * rows_;
  std::vector<std::uint32_t> last(cells, std::numeric_limits<std::uint32_t>::max());
  starts_.assign(cells + 1, 0);
  for (std::uint32_t i = 0; i + 1 < line.size(); ++i)
    for_cells(line[i], line[i + 1], x0_, y0_, cell_, cols_, rows_, [&](int c) {
      if (last[c] != i) ++starts_[c + 1], last[c] = i;
    });
  for (std::size_t c = 0; c < cells; ++c) starts_[c + 1] += starts_[c];
  segments_.resize(starts_[cells]);
  measured_by_.assign(line.size() - 1, 0);
  std::vector<std::uint32_t> filled(starts_.begin(), starts_.end() - 1);
  std::fill(last.begin(), last.end(), std::numeric_limits<std::uint32_t>::max());
  for (std::uint32_t i = 0; i + 1 < line.size(); ++i)
    for_cells(line[i], line[i + 1], x0_, y0_, cell_, cols_, rows_, [&](int c) {
      if (last[c] != i) segments_[filled[c]++] = i, last[c] = i;
    });
}

void PolylineDistance::visit_cell(int col, int row, Vec p, double& best) const {
  const std::size_t c = static_cast<std::size_t>(row) * cols_ + col;
  for (std::uint32_t k = starts_[c]; k < starts_[c + 1]; ++k) {
    const std::uint32_t i = segments_[k];
    if (measured_by_[i] == query_) continue;
    measured_by_[i] = query_;
    const Vec o = offset_to_segment(p, line_[i], line_[i + 1]);
    // The exact distance only for a segment that may be nearer than the best so far (the margin
    // covers the rounding of the square against the distance's own).
    if (o.x * o.x + o.y * o.y <= best * best * (1 + 1e-9))
      best = std::min(best, portable::hypot(o.x, o.y));
  }
}

double PolylineDistance::to(Vec p, double enough) const {
  if (line_.size() == 1) return portable::hypot(p.x - line_[0].x, p.y - line_[0].y);
  if (++query_ == 0) std::fill(measured_by_.begin(), measured_by_.end(), query_++);
  // The query's cell, which may lie outside the grid.
  const double fx = std::floor((p.x - x0_) / cell_), fy = std::floor((p.y - y0_) / cell_);
  const long cx = static_cast<long>(std::clamp(fx, -1e9, 1e9)),
             cy = static_cast<long>(std::clamp(fy, -1e9, 1e9));
  const long outside =
      std::max({0L, -cx, cx - (cols_ - 1), -cy, cy - (rows_ - 1)});  // rings with no cell
  const long last_ring = std::max({cx, cols_ - 1 - cx, cy, rows_ - 1 - cy});
  double best = HUGE_VAL;
  const auto visit = [&](long col, long row) {
    visit_cell(static_cast<int>(col), static_cast<int>(row), p, best);
    return best <= enough;
  };
  for (long r = outside; r <= last_ring; ++r) {
    const long top = cy - r, bottom = cy + r, left = cx - r, right = cx + r;
    const long first_col = std::max(0L, left), last_col = std::min<long>(cols_ - 1, right);
    for (long row = std::max(0L, top); row <= std::min<long>(rows_ - 1, bottom); ++row) {
      if (row == top || row == bottom) {
        for (long col = first_col; col <= last_col; ++col)
          if (visit(col, row)) return best;
      } else {
        if (left >= 0 && visit(left, row)) return best;
        if (right < cols_ && right != left && visit(right, row)) return best;
      }
    }
    // Every cell not seen yet lies r + 1 cells away or more: nothing in it is nearer than r
    // cells (less a hair, for the rounding of the cell positions).
    if (best <= (static_cast<double>(r) - 1e-6) * cell_) break;
  }
  return best;
}

double farthest(const std::vector<Vec>& from, const std::vector<Vec>& line, double at_least) {
  double most = at_least;
  if (line.size() == 1) {
    for (const Vec& p : from)
      most = std::max(most, portable::hypot(p.x - line[0].x, p.y - line[0].y));
    return most;
  }
  if (line.size() > longest_walked_line &&
      static_cast<double>(from.size()) * static_cast<double>(line.size()) >=
          smallest_indexed_work) {
    const PolylineDistance index(line, from.size());
    for (const Vec& p : from) most = std::max(most, index.to(p, most));
    return most;
  }
  // The segment nearest the point before is measured first: the points of an outline follow one
  // another, so it is mostly near enough to settle the point at once.
  std::size_t nearest = 1;
  for (const Vec& p : from) {
    double best = HUGE_VAL;
    const auto measure = [&](std::size_t i) {
      const Vec o = offset_to_segment(p, line[i - 1], line[i]);
      if (o.x * o.x + o.y * o.y > best * best * (1 + 1e-9)) return false;
      const double d = portable::hypot(o.x, o.y);
      if (d < best) best = d, nearest = i;
      return best <= most;
    };
    if (!measure(nearest))
      for (std::size_t i = 1; i < line.size(); ++i)
        if (measure(i)) break;
    most = std::max(most, best);
  }
  return most;
}

}  // namespace vexsvg
