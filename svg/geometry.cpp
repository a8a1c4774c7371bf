// Plane geometry of the drawing: matrices, arcs as cubics, flattening by subdivision.
#include "svg/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "svg/portable_math.h"

namespace vexsvg {

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

Vec lerp(Vec p, Vec q, double t) { return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; }

// Whether a control point strays farther than `tolerance` from the chord (the curve lies within
// the farther one's distance of the chord). The squared distance decides unless it lies within
// rounding of the tolerance's square; there the distance itself does, as it always has.
bool farther(Vec c, Vec p0, Vec p3, double tolerance) {
  const Vec o = offset_to_segment(c, p0, p3);
  const double square = o.x * o.x + o.y * o.y, limit = tolerance * tolerance;
  if (square > limit * (1 + 1e-9)) return true;
  if (square < limit * (1 - 1e-9)) return false;
  return portable::hypot(o.x, o.y) > tolerance;
}

// Distances are taken to the segment, not to the endless line through it, so a control point lying
// in line with the chord but beyond its end still makes the curve count as bent.
bool flat(Vec p0, Vec c1, Vec c2, Vec p3, double tolerance) {
  return !(farther(c1, p0, p3, tolerance) || farther(c2, p0, p3, tolerance));
}

// Curves are halved until flat; 18 halvings give 262144 pieces, more than any tolerance that
// reaches whole pixels asks of a curve that fits in 16-bit coordinates.
constexpr int deepest_halving = 18;

// False when `out` would hold more than `most` points.
bool flatten_cubic(std::vector<Vec>& out, Vec p0, Vec c1, Vec c2, Vec p3, double tolerance,
                   int depth, std::size_t most) {
  // Only the end point is added, because p0 is already in `out`, as the subpath's start or the end
  // of the piece before. Reaching the depth limit accepts the piece as it is, which bounds the
  // recursion.
  if (depth >= deepest_halving || flat(p0, c1, c2, p3, tolerance)) {
    if (out.size() >= most) return false;
    out.push_back(p3);
    return true;
  }
  // De Casteljau's halving: `mid` is the curve's point at t = 0.5, and p0, a, ab, mid and mid, bc,
  // c, p3 are the control points of its halves. A coordinate with 0, 0, 8, 8 gives a = 0, b = 4, c
  // = 8, ab = 2, bc = 6 and mid = 4.
  const Vec a = lerp(p0, c1, 0.5), b = lerp(c1, c2, 0.5), c = lerp(c2, p3, 0.5);
  const Vec ab = lerp(a, b, 0.5), bc = lerp(b, c, 0.5), mid = lerp(ab, bc, 0.5);
  // The first half must go first to keep the points in order along the curve, and && stops the
  // work once `out` is full.
  return flatten_cubic(out, p0, a, ab, mid, tolerance, depth + 1, most) &&
         flatten_cubic(out, mid, bc, c, p3, tolerance, depth + 1, most);
}

// One coordinate of a cubic at t.
double cubic_at(double p0, double c1, double c2, double p3, double t) {
  const double u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
}

// The t in (0, 1) where one coordinate of a cubic turns: the roots of its derivative.
int turning_points(double p0, double c1, double c2, double p3, double t[2]) {
  // These are the derivative's coefficients divided by 3, which leaves its roots unchanged. For 0,
  // 3, 3, 0 they are a = 0, b = -6, c = 3, so the linear case below finds the turn at t = 0.5.
  const double a = -p0 + 3 * c1 - 3 * c2 + p3, b = 2 * (p0 - 2 * c1 + c2), c = c1 - p0;
  double roots[2];
  int n = 0;
  // When `a` is negligible beside the others, dividing by it would blow up rounding errors, so the
  // equation is solved as a linear one.
  if (std::fabs(a) < 1e-12 * (std::fabs(b) + std::fabs(c))) {
    if (b != 0) roots[n++] = -c / b;
  } else if (const double disc = b * b - 4 * a * c; disc >= 0) {
    // Giving the root the sign of `b` makes the two terms add up instead of cancelling, which
    // keeps both solutions, c / q and q / a, accurate.
    const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    if (q != 0) roots[n++] = c / q;
    roots[n++] = q / a;
  }
  int inside = 0;
  // The ends are left out because the caller takes them anyway. NaN fails both comparisons, so the
  // 0 / 0 that a constant coordinate leads to is dropped here too.
  for (int i = 0; i < n; ++i)
    if (roots[i] > 0 && roots[i] < 1) t[inside++] = roots[i];
  return inside;
}

// From u to v, in (-pi, pi]: the arctangent of the cross and dot products, which stays exact
// where the cosine's inverse would not (for nearly opposite vectors a last-bit change in the
// cosine moves that angle by 1e-8). A cross product of -0 counts as +0: opposite vectors are a
// half turn forward.
double angle_between(Vec u, Vec v) {
  return portable::atan2(u.x * v.y - u.y * v.x + 0.0, u.x * v.x + u.y * v.y);
}

}  // namespace

// The product applies `n` first and then this matrix, which is why n's translation is itself
// transformed before e and f are added.
Matrix Matrix::operator*(const Matrix& n) const {
  return {a * n.a + c * n.b, b * n.a + d * n.b,     a * n.c + c * n.d,
          b * n.c + d * n.d, a * n.e + c * n.f + e, b * n.e + d * n.f + f};
}

Matrix Matrix::rotate(double degrees) {
  const double s = portable::sin(radians(degrees)), k = portable::cos(radians(degrees));
  return {k, s, -s, k, 0, 0};
}

Matrix Matrix::skew_x(double degrees) { return {1, 0, portable::tan(radians(degrees)), 1, 0, 0}; }
Matrix Matrix::skew_y(double degrees) { return {1, portable::tan(radians(degrees)), 0, 1, 0, 0}; }

Subpath transformed(const Subpath& subpath, const Matrix& m) {
  // Mapping the control points is enough: an affine map of a cubic is the cubic of the mapped
  // points.
  Subpath out{m.apply(subpath.start), {}, subpath.closed};
  out.segments.reserve(subpath.segments.size());
  for (const Segment& s : subpath.segments)
    out.segments.push_back({m.apply(s.c1), m.apply(s.c2), m.apply(s.to), s.line});
  return out;
}

// The endpoint-to-centre conversion of SVG's implementation notes (appendix F.6).
void add_arc(std::vector<Segment>& out, Vec from, double rx, double ry, double x_axis_degrees,
             bool large_arc, bool sweep, Vec to) {
  if (from == to) return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  if (rx == 0 || ry == 0) {
    out.push_back({from, to, to, true});
    return;
  }
  const double phi = radians(std::fmod(x_axis_degrees, 360.0));
  const double cos_phi = portable::cos(phi), sin_phi = portable::sin(phi);
  const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
  const double x1 = cos_phi * dx + sin_phi * dy, y1 = -sin_phi * dx + cos_phi * dy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  double k = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
  if (large_arc == sweep) k = -k;
  const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
  const Vec centre{cos_phi * cx1 - sin_phi * cy1 + (from.x + to.x) / 2,
                   sin_phi * cx1 + cos_phi * cy1 + (from.y + to.y) / 2};
  const Vec u{(x1 - cx1) / rx, (y1 - cy1) / ry}, v{(-x1 - cx1) / rx, (-y1 - cy1) / ry};
  const double theta = angle_between({1, 0}, u);
  double delta = angle_between(u, v);
  if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
  if (sweep && delta < 0) delta += 2 * std::numbers::pi;
  if (!std::isfinite(delta) || !std::isfinite(theta)) {
    out.push_back({from, to, to, true});
    return;
  }
  const int pieces =
      std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (std::numbers::pi / 4) - 1e-9)));
  const double step = delta / pieces;
  const double alpha = 4.0 / 3.0 * portable::tan(step / 4);
  const auto on_ellipse = [&](double t) {
    const double ex = rx * portable::cos(t), ey = ry * portable::sin(t);
    return Vec{centre.x + cos_phi * ex - sin_phi * ey, centre.y + sin_phi * ex + cos_phi * ey};
  };
  const auto derivative = [&](double t) {
    const double ex = -rx * portable::sin(t), ey = ry * portable::cos(t);
    return Vec{cos_phi * ex - sin_phi * ey, sin_phi * ex + cos_phi * ey};
  };
  Vec p = from;
  for (int i = 0; i < pieces; ++i) {
    const double t0 = theta + step * i, t1 = t0 + step;
    const Vec q = i + 1 == pieces ? to : on_ellipse(t1);
    const Vec d0 = derivative(t0), d1 = derivative(t1);
    out.push_back({{p.x + alpha * d0.x, p.y + alpha * d0.y},
                   {q.x - alpha * d1.x, q.y - alpha * d1.y},
                   q,
                   false});
    p = q;
  }
}

std::vector<Vec> flatten(const Subpath& subpath, double tolerance) {
  std::vector<Vec> out;
  // The largest size_t serves as no limit, so the result need not be looked at.
  flatten_into(out, subpath, tolerance, static_cast<std::size_t>(-1));
  return out;
}

namespace {

// The flattening and the box of a subpath whose points `map` gives (unchanged, or mapped by a
// matrix on the way, so that no mapped copy of a long outline is made).
template <typename Map>
bool flatten_mapped(std::vector<Vec>& out, const Subpath& subpath, Map map, double tolerance,
                    std::size_t most) {
  // `most` also counts the points already in `out`, which is added to and never cleared. On false
  // the points added so far remain. `closed` is not looked at, so no return to the start is added.
  if (out.size() >= most) return false;
  Vec at = map(subpath.start);
  out.push_back(at);
  for (const Segment& s : subpath.segments) {
    // Points are mapped before the flatness test, so the tolerance is measured in the mapped
    // coordinates.
    const Vec to = map(s.to);
    if (s.line) {
      if (out.size() >= most) return false;
      out.push_back(to);
    } else if (!flatten_cubic(out, at, map(s.c1), map(s.c2), to, tolerance, 0, most)) {
      return false;
    }
    at = to;
  }
  return true;
}

template <typename Map>
void take_mapped(Box& box, const Subpath& subpath, Map map) {
  Vec at = map(subpath.start);
  box.take(at);
  for (const Segment& s : subpath.segments) {
    const Vec to = map(s.to);
    box.take(to);
    if (!s.line) {
      // The extremes of a curve lie at its ends or turning points, so the box is tight where
      // control points would make it too large. A coordinate with 0, 3, 3, 0 reaches only 2.25, at
      // t = 0.5.
      const Vec c1 = map(s.c1), c2 = map(s.c2);
      double tx[2], ty[2];
      const int nx = turning_points(at.x, c1.x, c2.x, to.x, tx);
      const int ny = turning_points(at.y, c1.y, c2.y, to.y, ty);
      for (int i = 0; i < nx; ++i)
        box.take(
            {cubic_at(at.x, c1.x, c2.x, to.x, tx[i]), cubic_at(at.y, c1.y, c2.y, to.y, tx[i])});
      for (int i = 0; i < ny; ++i)
        box.take(
            {cubic_at(at.x, c1.x, c2.x, to.x, ty[i]), cubic_at(at.y, c1.y, c2.y, to.y, ty[i])});
    }
    at = to;
  }
}

Vec same(Vec p) { return p; }

}  // namespace

bool flatten_into(std::vector<Vec>& out, const Subpath& subpath, double tolerance,
                  std::size_t most) {
  return flatten_mapped(out, subpath, same, tolerance, most);
}

bool flatten_into(std::vector<Vec>& out, const Subpath& subpath, const Matrix& m, double tolerance,
                  std::size_t most) {
  return flatten_mapped(
      out, subpath, [&m](Vec p) { return m.apply(p); }, tolerance, most);
}

void take_curves(Box& box, const Subpath& subpath) { take_mapped(box, subpath, same); }

void take_curves(Box& box, const Subpath& subpath, const Matrix& m) {
  take_mapped(box, subpath, [&m](Vec p) { return m.apply(p); });
}

void Box::take(Vec p) {
  // The first point sets all four sides, so the values they held before cannot widen the box.
  if (empty) {
    min_x = max_x = p.x;
    min_y = max_y = p.y;
    empty = false;
    return;
  }
  min_x = std::min(min_x, p.x);
  max_x = std::max(max_x, p.x);
  min_y = std::min(min_y, p.y);
  max_y = std::max(max_y, p.y);
}

Vec offset_to_segment(Vec p, Vec a, Vec b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // A segment of zero length has no direction; t = 0 then measures from its single point.
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  // Beyond either end the nearest point is that end. For a segment from (0, 0) to (10, 0) and p =
  // (13, 4), t is cut from 1.3 to 1, the offset is (3, 4) and the distance 5.
  t = std::clamp(t, 0.0, 1.0);
  return {p.x - (a.x + t * dx), p.y - (a.y + t * dy)};
}

double distance_to_segment(Vec p, Vec a, Vec b) {
  const Vec o = offset_to_segment(p, a, b);
  return portable::hypot(o.x, o.y);
}

}  // namespace vexsvg
