// The search for each ripped point. The encoder's record of a vector depends on its two points
// only through the differences of their magnitudes (adj, opp): a table made once holds, for
// every (adj, opp) whose length byte does not wrap, the length and angle bytes it encodes to,
// grouped by those bytes. At a point P a pair stands for up to four real points Q, one for each
// sign of |P.x| - adj and |P.y| - opp, so the encoder's quirks at P's own position (coordinates
// near or below 0) are those of the real encoding.
#include "g80/shape_rip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <tuple>
#include <vector>

#include "g80/record_rule.h"

namespace g80 {

namespace {

constexpr int angles = 1024;
constexpr int lengths = 256;
constexpr int reach = 255;  // the longest difference whose length can stay under 256 pixels

int bucket_of(int length, int angle) { return angle * lengths + length; }

// The angle of a record the encoder made (its high byte is below 4).
int angle_of(const Record& r) { return decode_record(r.data()).angle; }

// The (adj, opp) pairs of every length and angle byte, as one list sorted by bucket.
class StepTable {
 public:
  StepTable() : first_(angles * lengths + 1, 0) {
    std::vector<int> bucket_count(angles * lengths, 0);
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> buckets;
    for (int adj = -reach; adj <= reach; ++adj)
      for (int opp = -reach; opp <= reach; ++opp) {
        if (adj * adj + opp * opp >= lengths * lengths) continue;
        const Record r = record_of_differences(adj, opp, 0, false);
        const int bucket = bucket_of(r[1], angle_of(r));
        pairs.emplace_back(adj, opp);
        buckets.push_back(bucket);
        ++bucket_count[static_cast<std::size_t>(bucket)];
      }
    for (int b = 0; b < angles * lengths; ++b)
      first_[static_cast<std::size_t>(b) + 1] =
          first_[static_cast<std::size_t>(b)] + bucket_count[static_cast<std::size_t>(b)];
    pairs_.resize(pairs.size());
    std::vector<int> next(first_.begin(), first_.end() - 1);
    for (std::size_t i = 0; i < pairs.size(); ++i)
      pairs_[static_cast<std::size_t>(next[static_cast<std::size_t>(buckets[i])]++)] = {
          static_cast<std::int16_t>(pairs[i].first), static_cast<std::int16_t>(pairs[i].second)};
  }

  std::span<const std::array<std::int16_t, 2>> bucket(int length, int angle) const {
    const auto b = static_cast<std::size_t>(bucket_of(length, angle));
    return {pairs_.data() + first_[b], static_cast<std::size_t>(first_[b + 1] - first_[b])};
  }

 private:
  std::vector<int> first_;  // where each bucket's pairs begin in pairs_
  std::vector<std::array<std::int16_t, 2>> pairs_;
};

const StepTable& step_table() {
  static const StepTable table;
  return table;
}

struct Pen {
  int x, y;
};

// How near a point Q reached from P lies to the rule's pen: nearest first, ties to the smaller
// |dy|, then |dx|, then the smaller dy and dx themselves, so that the choice never depends on the
// order of the search.
using Rank = std::array<long long, 5>;
Rank rank_of(Pen from, Pen q, Pen target) {
  const long long ex = q.x - target.x, ey = q.y - target.y;
  const int dx = q.x - from.x, dy = q.y - from.y;
  return {ex * ex + ey * ey, std::abs(dy), std::abs(dx), dy, dx};
}

// The best point found so far.
struct Choice {
  bool found = false;
  Pen to{};
  Rank rank{};
  bool exact = false;  // its record has the length and angle searched for

  void consider(Pen from, Pen q, Pen target) {
    const Rank r = rank_of(from, q, target);
    if (found && !(r < rank)) return;
    found = true;
    to = q;
    rank = r;
  }
};

bool fits(int v) {
  return v >= std::numeric_limits<std::int16_t>::min() &&
         v <= std::numeric_limits<std::int16_t>::max();
}

// Calls visit(Q) for each point Q from P whose differences of magnitudes are a pair of the
// bucket.
template <class Visit>
void bucket_points(std::span<const std::array<std::int16_t, 2>> pairs, Pen p, Visit visit) {
  for (const auto& pair : pairs) {
    const int mx = std::abs(p.x) - pair[0], my = std::abs(p.y) - pair[1];
    if (mx < 0 || my < 0 || !fits(mx) || !fits(my)) continue;
    for (const int x : {mx, -mx}) {
      for (const int y : {my, -my}) {
        visit(Pen{x, y});
        if (my == 0) break;
      }
      if (mx == 0) break;
    }
  }
}

void consider_bucket(std::span<const std::array<std::int16_t, 2>> pairs, Pen p, Pen target,
                     Choice& choice) {
  bucket_points(pairs, p, [&](Pen q) { choice.consider(p, q, target); });
}

int circle_difference(int a, int b) {
  const int d = std::abs(a - b) % angles;
  return std::min(d, angles - d);
}

// The point from P whose record is nearest `length` and `angle`: the least angle difference
// round the circle, then the least length difference; among those, nearest the rule's pen.
Choice search(Pen p, int length, int angle, Pen target) {
  const StepTable& table = step_table();
  for (int da = 0; da <= angles / 2; ++da) {
    const int a1 = (angle + da) % angles, a2 = (angle - da + angles) % angles;
    for (int dl = 0; dl < lengths; ++dl) {
      Choice choice;
      for (const int a : {a1, a2}) {
        for (const int l : {length - dl, length + dl}) {
          if (l < 0 || l >= lengths) continue;
          consider_bucket(table.bucket(l, a), p, target, choice);
          if (dl == 0) break;
        }
        if (a1 == a2) break;
      }
      if (choice.found) {
        choice.exact = da == 0 && dl == 0;
        return choice;
      }
    }
  }
  // The pair (0, 0) stands for P itself at every position, so the search always ends above.
  return Choice{true, p, {}, false};
}

// The points of a shape, one per record: the nearest exact point of each record where there is
// one, and the closest record's point where no point anywhere makes it. Near the axes, where the
// encoder's differences of magnitudes rule some steps out, that choice can leave a later record
// that some point makes with no exact point from where the shape then stands; then the shape's
// points are searched as a whole: every point reachable by exact steps so far is kept (the
// nearest `widest` of them by their summed distances from the rule's pens), and the path of the
// nearest that reaches the end is taken. Where no path does, the points are the nearest ones.
class PointChoice {
 public:
  PointChoice(std::span<const Record> records, Pen start) : records_(records), start_(start) {
    Pen pen = start;
    for (const Record& r : records) {
      const Motion m = record_motion(r.data(), 0, 1.0f);
      if (!m.skipped) pen = {pen.x + m.step_x(), pen.y + m.step_y()};
      pens_.push_back(pen);
    }
    if (!nearest_each()) whole_paths();
  }

  const std::vector<Pen>& points() const { return points_; }

 private:
  static constexpr std::size_t widest = 256;

  // The nearest point of each record; false when a record that some point makes had none.
  bool nearest_each() {
    const StepTable& table = step_table();
    bool exact = true;
    Pen p = start_;
    for (std::size_t k = 0; k < records_.size(); ++k) {
      const RecordFields f = decode_record(records_[k].data());
      if (f.vector) {
        const Choice c = search(p, f.length, f.angle, pens_[k]);
        if (!c.exact && !table.bucket(f.length, f.angle).empty()) exact = false;
        p = c.to;
      }
      points_.push_back(p);
    }
    return exact;
  }

  struct State {
    Pen at;
    long long cost;  // summed squared distances from the rule's pens
    int from;        // the state of the record before, -1 for the start
  };

  void whole_paths() {
    const StepTable& table = step_table();
    std::vector<std::vector<State>> steps;
    std::vector<State> now{{start_, 0, -1}};
    for (std::size_t k = 0; k < records_.size(); ++k) {
      const RecordFields f = decode_record(records_[k].data());
      std::vector<State> next;
      for (std::size_t i = 0; i < now.size(); ++i) {
        const State& s = now[i];
        const auto from = static_cast<int>(i);
        const auto cost = [&](Pen q) { return s.cost + rank_of(s.at, q, pens_[k])[0]; };
        if (!f.vector) {
          next.push_back({s.at, s.cost, from});
        } else if (table.bucket(f.length, f.angle).empty()) {
          const Pen q = search(s.at, f.length, f.angle, pens_[k]).to;
          next.push_back({q, cost(q), from});
        } else {
          bucket_points(table.bucket(f.length, f.angle), s.at, [&](Pen q) {
            next.push_back({q, cost(q), from});
          });
        }
      }
      if (next.empty()) return;  // no exact path: the nearest points stay
      keep_nearest(next);
      steps.push_back(now);
      now = std::move(next);
    }
    steps.push_back(now);
    int state = 0;
    for (std::size_t k = records_.size(); k-- > 0;) {
      const State& s = steps[k + 1][static_cast<std::size_t>(state)];
      points_[k] = s.at;
      state = s.from;
    }
  }

  // One state per point, the cheapest, and of those the `widest` cheapest, cheapest first.
  static void keep_nearest(std::vector<State>& states) {
    const auto by_point = [](const State& a, const State& b) {
      return std::tie(a.at.x, a.at.y, a.cost) < std::tie(b.at.x, b.at.y, b.cost);
    };
    std::stable_sort(states.begin(), states.end(), by_point);
    states.erase(std::unique(states.begin(), states.end(),
                             [](const State& a, const State& b) {
                               return a.at.x == b.at.x && a.at.y == b.at.y;
                             }),
                 states.end());
    std::stable_sort(states.begin(), states.end(), [](const State& a, const State& b) {
      return std::tie(a.cost, a.at.y, a.at.x) < std::tie(b.cost, b.at.y, b.at.x);
    });
    if (states.size() > widest) states.resize(widest);
  }

  std::span<const Record> records_;
  Pen start_;
  std::vector<Pen> pens_;    // the rule's pen after each record
  std::vector<Pen> points_;  // the point each record makes
};

}  // namespace

int ripped_colour(std::uint8_t flags, bool& changed) {
  const RecordFlags f = decode_flags(flags);
  if (!f.beam) {
    changed = f.colour != 0;
    return 0;
  }
  const int exact = editor_colour_of(f.colour);
  changed = exact <= 0;
  return exact > 0 ? exact : nearest_editor_colour(f.colour, 1);
}

RippedShape rip_shape(std::span<const Record> records, std::int16_t x, std::int16_t y) {
  RippedShape shape;
  shape.count = 1;
  shape.points[0][0] = x;
  shape.points[0][1] = y;
  if (records.size() > most_ripped_records) records = records.first(most_ripped_records);
  const PointChoice choice(records, Pen{x, y});
  Pen point{x, y};
  const int n = static_cast<int>(records.size());
  for (int k = 0; k < n; ++k) {
    const Record& r = records[static_cast<std::size_t>(k)];
    const RecordFields fields = decode_record(r.data());
    RippedRecord& made = shape.records[k];
    const int colour = ripped_colour(r[0], made.colour_changed);
    const bool last = k == n - 1;
    made.end_changed = fields.end != last;
    const Pen to = choice.points()[static_cast<std::size_t>(k)];
    made.not_vector = !fields.vector;
    const Record again =
        compute_record(static_cast<std::int16_t>(point.x), static_cast<std::int16_t>(point.y),
                       static_cast<std::int16_t>(to.x), static_cast<std::int16_t>(to.y),
                       static_cast<std::int16_t>(colour), last);
    if (fields.vector) {
      made.angle_difference = circle_difference(angle_of(again), fields.angle);
      made.length_difference = std::abs(int{again[1]} - int{fields.length});
      made.step_inexact = made.angle_difference != 0 || made.length_difference != 0;
    }
    made.exact = again == r;
    if (!made.exact) ++shape.not_exact;
    shape.largest_angle_difference =
        std::max(shape.largest_angle_difference, made.angle_difference);
    shape.largest_length_difference =
        std::max(shape.largest_length_difference, made.length_difference);
    std::int16_t* q = shape.points[shape.count++];
    q[0] = static_cast<std::int16_t>(to.x);
    q[1] = static_cast<std::int16_t>(to.y);
    q[2] = static_cast<std::int16_t>(colour);
    point = to;
  }
  return shape;
}

void RippedShape::place(Bank& bank, int s) const {
  std::memset(bank.points[s], 0, sizeof bank.points[s]);
  std::memcpy(bank.points[s], points, sizeof points);
  bank.counts[s] = static_cast<std::int16_t>(count);
}

}  // namespace g80
