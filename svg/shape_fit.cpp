// Mapping, flattening, rounding, splitting and simplifying outlines into shapes of at most 100
// points.
#include "svg/shape_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "g80/bank.h"
#include "g80/record.h"
#include "svg/pixels_text.h"
#include "svg/polyline_distance.h"
#include "svg/portable_math.h"

namespace vexsvg {

namespace {

// The box around the start point inside the drawing box's frame: 223 pixels each way.
constexpr double half_box = 223;

struct Run {
  std::vector<Vec> points;  // editor pixels, unrounded
  const Subpath* outline;   // in root user space: mapped and flattened finer for the error
  int colour;
  std::vector<double> kept_below;  // filled when the shape must be simplified
};

using Point = std::array<std::int16_t, 3>;

// Douglas-Peucker over a run, once for every tolerance at or above `least`: the split of a
// stretch does not depend on the tolerance, only whether it happens, so each point gets the
// tolerance below which it is kept (the smallest split distance on its way down from the whole
// run). kept_below[i] > t: point i is kept at tolerance t, and every stretch left unsplit at t
// lies within t of its chord. The stretches are followed by an explicit stack: outlines can hold
// many points.
// A stretch is split at its farthest point for the first levels; deeper, at the farthest point of
// its middle half. Each level looks at each point at most once, and the middle-half splits end
// within about 2.4 log2(n) more levels, so the whole costs O(n log n) for any run: one that
// retraces itself or winds inwards would otherwise be split off one turn at a time, each split
// looking at all the rest.
constexpr int farthest_split_levels = 64;

std::vector<double> kept_below(const std::vector<Vec>& in, double least) {
  std::vector<double> below(in.size(), 0);
  if (in.empty()) return below;
  below.front() = below.back() = HUGE_VAL;
  if (in.size() < 3) return below;
  struct Stretch {
    std::size_t first, last;
    double below;
    int level;
  };
  std::vector<Stretch> stack{{0, in.size() - 1, HUGE_VAL, 0}};
  // A closed run's chord is a point: split it first at the point farthest from its start.
  if (in.front() == in.back()) {
    std::size_t far = 0;
    double most = -1;
    for (std::size_t i = 1; i + 1 < in.size(); ++i) {
      const double d = portable::hypot(in[i].x - in[0].x, in[i].y - in[0].y);
      if (d > most) most = d, far = i;
    }
    below[far] = HUGE_VAL;
    stack = {{0, far, HUGE_VAL, 1}, {far, in.size() - 1, HUGE_VAL, 1}};
  }
  const double least_square = least * least;
  while (!stack.empty()) {
    const Stretch s = stack.back();
    stack.pop_back();
    // Squared distances to the chord choose; the split's distance is then measured as
    // distance_to_segment gives it.
    const std::size_t quarter = (s.last - s.first) / 4;
    const std::size_t middle_first = s.first + std::max<std::size_t>(quarter, 1),
                      middle_last = s.last - std::max<std::size_t>(quarter, 1);
    std::size_t far = 0, middle_far = 0;
    double most = least_square, middle_most = -1;
    const Vec a = in[s.first];
    const double dx = in[s.last].x - a.x, dy = in[s.last].y - a.y;
    const double length2 = dx * dx + dy * dy, across = length2 > 0 ? 1 / length2 : 0;
    for (std::size_t i = s.first + 1; i < s.last; ++i) {
      const double px = in[i].x - a.x, py = in[i].y - a.y;
      const double t = std::clamp((px * dx + py * dy) * across, 0.0, 1.0);
      const double ox = px - t * dx, oy = py - t * dy, d = ox * ox + oy * oy;
      if (d > most) most = d, far = i;
      if (i >= middle_first && i <= middle_last && d > middle_most) middle_most = d, middle_far = i;
    }
    if (far == 0) continue;
    const double distance = distance_to_segment(in[far], in[s.first], in[s.last]);
    if (s.level >= farthest_split_levels) far = middle_far;
    below[far] = std::min(s.below, distance);
    stack.push_back({s.first, far, below[far], s.level + 1});
    stack.push_back({far, s.last, below[far], s.level + 1});
  }
  return below;
}

// Not-a-number fails too.
bool fits_16_bits(Vec p) { return std::fabs(p.x) <= 32767 && std::fabs(p.y) <= 32767; }

// Whether the subpath's points mapped by m are all finite.
bool all_finite(const Subpath& s, const Matrix& m) {
  const auto finite = [&m](Vec p) {
    p = m.apply(p);
    return std::isfinite(p.x) && std::isfinite(p.y);
  };
  return finite(s.start) &&
         std::all_of(s.segments.begin(), s.segments.end(), [&](const Segment& g) {
           return finite(g.c1) && finite(g.c2) && finite(g.to);
         });
}

constexpr char too_many_flattened[] =
    "the curves flatten to more than two million points at this tolerance and scale; nothing "
    "converted";

class ShapeBuilder {
 public:
  ShapeBuilder() { shape_.points.push_back({g80::start_x, g80::start_y, 0}); }

  // The pen goes to `to` with `colour` (0: a move), in pieces the record's length can hold.
  void go(Point to, int colour) {
    const Point& at = shape_.points.back();
    if (at[0] == to[0] && at[1] == to[1]) return;
    int pieces = 1;
    const auto piece = [&](int i, int n) {
      return Point{static_cast<std::int16_t>(std::lround(at[0] + (to[0] - at[0]) * double(i) / n)),
                   static_cast<std::int16_t>(std::lround(at[1] + (to[1] - at[1]) * double(i) / n)),
                   static_cast<std::int16_t>(colour)};
    };
    const auto too_long = [&](int n) {
      Point from = at;
      for (int i = 1; i <= n; ++i) {
        const Point p = piece(i, n);
        if (g80::vector_length(from[0], from[1], p[0], p[1]) >= g80::longest_vector + 1)
          return true;
        from = p;
      }
      return false;
    };
    while (too_long(pieces)) ++pieces;
    std::vector<Point> added;
    for (int i = 1; i <= pieces; ++i) added.push_back(piece(i, pieces));
    for (const Point& p : added) shape_.points.push_back(p);
    if (colour == 0) shape_.moves += pieces;
  }

  MadeShape take() { return std::move(shape_); }
  std::size_t size() const { return shape_.points.size(); }

 private:
  MadeShape shape_;
};

Point rounded(Vec p, int colour) {
  return {static_cast<std::int16_t>(std::lround(p.x)), static_cast<std::int16_t>(std::lround(p.y)),
          static_cast<std::int16_t>(colour)};
}

// A run's points kept at `tolerance` (0: all of them), until `each` returns false.
template <typename Each>
void for_kept(const Run& run, double tolerance, Each each) {
  for (std::size_t i = 0; i < run.points.size(); ++i)
    if ((tolerance <= 0 || run.kept_below[i] > tolerance) && !each(run.points[i])) return;
}

// The runs as a shape with every run simplified to within `tolerance` (0: as flattened); when
// `most` is given, building stops as soon as the shape holds more points than that.
MadeShape build(const std::vector<Run>& runs, double tolerance,
                std::size_t most = static_cast<std::size_t>(-1)) {
  ShapeBuilder builder;
  std::vector<int> colours;
  for (const Run& run : runs) {
    bool first = true;
    for_kept(run, tolerance, [&](Vec p) {
      builder.go(rounded(p, first ? 0 : run.colour), first ? 0 : run.colour);
      first = false;
      return builder.size() <= most;
    });
    if (std::find(colours.begin(), colours.end(), run.colour) == colours.end())
      colours.push_back(run.colour);
    if (builder.size() > most) break;
  }
  MadeShape shape = builder.take();
  shape.colours = colours;
  return shape;
}

// The farthest the drawn points of the shape built at `tolerance` stray from the outline, or
// the outline from them.
// The outline is flattened eight times finer for it, one run at a time: that holds at most about
// three times the run's points, as each halving of a curve brings it four times nearer. The finer
// flattening keeps every point of the run's own, so no drawn point lies farther from the outline
// than from its own point before rounding: when the outline strays farther than that, the drawn
// points need no measuring. Points drawn over the one before are left out (a run that never
// leaves a pixel is one point): they add nothing to the polyline.
double largest_error(const std::vector<Run>& runs, double tolerance, const Matrix& m,
                     double flattening) {
  double error = 0;
  std::vector<Vec> drawn, fine;
  for (const Run& run : runs) {
    drawn.clear();
    double rounding = 0;  // the square of the farthest rounding of a drawn point
    for_kept(run, tolerance, [&](Vec p) {
      const Vec at{double(std::lround(p.x)), double(std::lround(p.y))};
      rounding = std::max(rounding, (at.x - p.x) * (at.x - p.x) + (at.y - p.y) * (at.y - p.y));
      if (drawn.empty() || !(drawn.back() == at)) drawn.push_back(at);
      return true;
    });
    fine.clear();
    flatten_into(fine, *run.outline, m, flattening / 8, static_cast<std::size_t>(-1));
    error = farthest(fine, drawn, error);
    if (std::sqrt(rounding) * (1 + 1e-9) > error) error = farthest(drawn, fine, error);
  }
  return error;
}

}  // namespace

int nearest_colour(Rgb colour) {
  int best = 1;
  long best_distance = -1;
  for (int i = 1; i <= g80::max_colour; ++i) {
    const g80::Rgb& screen = g80::palette[static_cast<std::size_t>(i)].screen;
    const long dr = long{screen.red} - colour.red, dg = long{screen.green} - colour.green,
               db = long{screen.blue} - colour.blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || distance < best_distance) best = i, best_distance = distance;
  }
  return best;
}

std::optional<Matrix> placing_matrix(const std::vector<Figure>& figures, const Placing& placing) {
  if (!placing.fit)
    return Matrix::translate(g80::start_x, g80::start_y) *
           Matrix::scale(placing.scale, placing.scale);
  Box box;
  for (const Figure& f : figures)
    for (const Subpath& s : f.outline) take_curves(box, s);
  if (box.empty) return Matrix::translate(g80::start_x, g80::start_y);
  const double w = box.max_x - box.min_x, h = box.max_y - box.min_y;
  if (!std::isfinite(w) || !std::isfinite(h)) return std::nullopt;
  const double scale = w == 0 && h == 0 ? 1
                       : w == 0         ? 2 * half_box / h
                       : h == 0         ? 2 * half_box / w
                                        : 2 * half_box / std::max(w, h);
  // The centre as the halves' sum: the ends' own sum may pass the largest double.
  return Matrix::translate(g80::start_x, g80::start_y) * Matrix::scale(scale, scale) *
         Matrix::translate(-(box.min_x / 2 + box.max_x / 2), -(box.min_y / 2 + box.max_y / 2));
}

Shapes make_shapes(const std::vector<Figure>& figures,
                   const std::vector<std::vector<std::size_t>>& groups, const Placing& placing) {
  Shapes out;
  const std::optional<Matrix> placed = placing_matrix(figures, placing);
  if (!placed) {
    out.failure =
        "the drawing spans farther than a double can measure, too far to fit into the drawing "
        "box; nothing converted";
    return out;
  }
  const Matrix& m = *placed;
  std::size_t points = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::string what =
        groups.size() > 1 ? "group " + std::to_string(g + 1) : std::string("the drawing");
    std::vector<Run> runs;
    Box extent;  // of the group's curves, in editor pixels
    for (const std::size_t index : groups[g]) {
      const Figure& figure = figures[index];
      const int colour = nearest_colour(figure.colour);
      for (const Subpath& subpath : figure.outline) {
        // Fitted, the drawing lies inside the drawing box.
        Box box;
        take_curves(box, subpath, m);
        if (!all_finite(subpath, m) || (!placing.fit && (!fits_16_bits({box.min_x, box.min_y}) ||
                                                         !fits_16_bits({box.max_x, box.max_y})))) {
          out.failure =
              "the drawing reaches beyond the editor's 16-bit coordinates at this "
              "scale; nothing converted";
          return out;
        }
        extent.take({box.min_x, box.min_y});
        extent.take({box.max_x, box.max_y});
        Run run{{}, &subpath, colour, {}};
        if (!flatten_into(run.points, subpath, m, placing.tolerance,
                          most_flattened_points - points)) {
          out.failure = too_many_flattened;
          return out;
        }
        points += run.points.size();
        runs.push_back(std::move(run));
      }
    }
    MadeShape shape = build(runs, 0);
    const int needed = static_cast<int>(shape.points.size());
    if (shape.points.size() > static_cast<std::size_t>(g80::max_points)) {
      // Simplification in steps of a quarter more, from the flattening's tolerance to a size
      // beyond the whole box, where every run is down to its ends. The coarsest step comes
      // first: a drawing that cannot fit even then is refused at once.
      std::vector<double> steps;
      for (double tolerance = std::max(placing.tolerance, 0.25); tolerance < 4 * half_box;)
        steps.push_back(tolerance *= 1.25);
      for (Run& run : runs) run.kept_below = kept_below(run.points, steps.front());
      shape = build(runs, steps.back());
      shape.simplified_to = steps.back();
      if (shape.points.size() <= static_cast<std::size_t>(g80::max_points))
        for (const double tolerance : steps) {
          MadeShape tried = build(runs, tolerance, g80::max_points);
          if (tried.points.size() > static_cast<std::size_t>(g80::max_points)) continue;
          shape = std::move(tried);
          shape.simplified_to = tolerance;
          break;
        }
    }
    shape.points_needed = needed;
    if (shape.points.size() > static_cast<std::size_t>(g80::max_points)) {
      char why[200];
      std::snprintf(why, sizeof why,
                    "%s needs %d points, and %zu even when simplified as far as it goes; a shape "
                    "holds %d: nothing converted",
                    what.c_str(), needed, shape.points.size(), g80::max_points);
      out.failure = why;
      return out;
    }
    shape.largest_error = largest_error(runs, shape.simplified_to, m, placing.tolerance);
    // A simplification that strays this far has lost the drawing's form: a retraced or densely
    // wound outline can come down to its two ends.
    const double diagonal =
        extent.empty ? 0
                     : portable::hypot(extent.max_x - extent.min_x, extent.max_y - extent.min_y);
    const double most_error = std::max(diagonal / 10, 1.0);
    if (shape.simplified_to > 0 && shape.largest_error > most_error && !placing.any_error) {
      char why[300];
      std::snprintf(why, sizeof why,
                    "%s is too complex for one shape: simplified to %zu points, its largest error "
                    "is %s px, more than a tenth of the diagonal of its box (%s px); nothing "
                    "converted",
                    what.c_str(), shape.points.size(), pixels_text(shape.largest_error).c_str(),
                    pixels_text(most_error).c_str());
      out.failure = why;
      out.too_coarse = true;
      return out;
    }
    out.shapes.push_back(std::move(shape));
  }
  return out;
}

}  // namespace vexsvg
