// The plane geometry of a drawing: points, affine matrices, outlines made of line and cubic
// segments, elliptical arcs turned into cubics, and the flattening of outlines into polylines.
#pragma once
#include <cstddef>
#include <vector>

namespace vexsvg {

struct Vec {
  double x = 0, y = 0;
  friend bool operator==(const Vec&, const Vec&) = default;
};

// The SVG matrix [a c e; b d f]: (x, y) maps to (a x + c y + e, b x + d y + f).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  Vec apply(Vec p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // This matrix applied after `inner`: (*this * inner)(p) == apply(inner.apply(p)).
  Matrix operator*(const Matrix& inner) const;
  static Matrix translate(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
  static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotate(double degrees);
  static Matrix skew_x(double degrees);
  static Matrix skew_y(double degrees);
};

// One piece of an outline from the end of the one before it: a straight line to `to`, or a
// cubic Bezier curve through the control points c1 and c2.
struct Segment {
  Vec c1, c2, to;
  bool line = true;
};

// A subpath: a start point and its segments; `closed` when it ends with a line back to its start
// (the closing line is one of the segments).
struct Subpath {
  Vec start;
  std::vector<Segment> segments;
  bool closed = false;
};
using Outline = std::vector<Subpath>;

// The outline's control points mapped by `m`; cubics stay cubics under an affine map.
Subpath transformed(const Subpath& subpath, const Matrix& m);

// The elliptical arc of SVG's path command A from `from` to `to`, as cubic segments appended to
// `out` (each spanning at most 45 degrees). Out-of-range radii are scaled up as SVG says; a zero
// radius gives a straight line.
void add_arc(std::vector<Segment>& out, Vec from, double rx, double ry, double x_axis_degrees,
             bool large_arc, bool sweep, Vec to);

// The subpath as a polyline whose distance from the true curves is at most `tolerance`: its
// start, then the end of every line and the points of every flattened curve.
std::vector<Vec> flatten(const Subpath& subpath, double tolerance);

// The same points appended to `out`, as long as it then holds at most `most` points; false
// (and `out` cut there) when it would hold more.
bool flatten_into(std::vector<Vec>& out, const Subpath& subpath, double tolerance,
                  std::size_t most);
// The same for the subpath mapped by `m` (as transformed(subpath, m) would give it).
bool flatten_into(std::vector<Vec>& out, const Subpath& subpath, const Matrix& m, double tolerance,
                  std::size_t most);

// The most points that the flattening of one drawing gives: a drawing that needs more (curves
// far larger than the tolerance, or a great many of them) is refused rather than flattened.
constexpr std::size_t most_flattened_points = 2000000;

struct Box {
  double min_x, min_y, max_x, max_y;
  bool empty = true;
  void take(Vec p);
};

// The box of the subpath's lines and curves themselves (a curve's extremes, not its control
// points).
void take_curves(Box& box, const Subpath& subpath);
void take_curves(Box& box, const Subpath& subpath, const Matrix& m);

// From p to the nearest point of the segment from a to b: the distance, and the offset whose
// length it is.
double distance_to_segment(Vec p, Vec a, Vec b);
Vec offset_to_segment(Vec p, Vec a, Vec b);

}  // namespace vexsvg
