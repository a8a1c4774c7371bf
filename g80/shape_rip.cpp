// The search for each ripped point. The encoder's record of a vector depends on its two points
// only through the differences of their magnitudes (adj, opp): a table made once holds, for
// every (adj, opp) whose length byte does not wrap, the length and angle bytes it encodes to,
// grouped by those bytes. At a point P a pair stands for up to four real points Q, one for each
// sign of |P.x| - adj and |P.y| - opp, so the encoder's quirks at P's own position (coordinates
// near or below 0) are those of the real encoding.
#include "g80/shape_rip.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "g80/record_rule.h"

namespace g80 {

namespace {

constexpr int angles = 1024;
constexpr int lengths = 256;
constexpr int reach = 255;  // the longest difference whose length can stay under 256 pixels

int bucket_of(int length, int angle) { return angle * lengths + length; }

int angle_of(const Record& r) { return (r[3] & 3) * 256 + r[2]; }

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

// The best point found so far: nearest the rule's pen, ties to the smaller |dy|, then |dx|,
// then the smaller dy and dx themselves, so that the choice never depends on the search order.
struct Choice {
  bool found = false;
  int x = 0, y = 0;
  long long distance = 0;

  void consider(Pen from, int x_to, int y_to, Pen target) {
    const long long ex = x_to - target.x, ey = y_to - target.y;
    const long long d = ex * ex + ey * ey;
    const int dx = x_to - from.x, dy = y_to - from.y;
    if (found) {
      const int bx = x - from.x, by = y - from.y;
      if (d != distance) {
        if (d > distance) return;
      } else if (std::abs(dy) != std::abs(by)) {
        if (std::abs(dy) > std::abs(by)) return;
      } else if (std::abs(dx) != std::abs(bx)) {
        if (std::abs(dx) > std::abs(bx)) return;
      } else if (dy != by) {
        if (dy > by) return;
      } else if (dx >= bx) {
        return;
      }
    }
    found = true;
    x = x_to;
    y = y_to;
    distance = d;
  }
};

bool fits(int v) {
  return v >= std::numeric_limits<std::int16_t>::min() &&
         v <= std::numeric_limits<std::int16_t>::max();
}

// The points from P whose differences of magnitudes are the pairs of one bucket.
void consider_bucket(std::span<const std::array<std::int16_t, 2>> pairs, Pen p, Pen target,
                     Choice& choice) {
  for (const auto& pair : pairs) {
    const int mx = std::abs(p.x) - pair[0], my = std::abs(p.y) - pair[1];
    if (mx < 0 || my < 0 || !fits(mx) || !fits(my)) continue;
    for (const int x : {mx, -mx}) {
      for (const int y : {my, -my}) {
        choice.consider(p, x, y, target);
        if (my == 0) break;
      }
      if (mx == 0) break;
    }
  }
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
      if (choice.found) return choice;
    }
  }
  // The pair (0, 0) stands for P itself at every position, so the search always ends above.
  return Choice{true, p.x, p.y, 0};
}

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

RippedShape rip_shape(std::span<const Record> records) {
  RippedShape shape;
  shape.count = 1;
  shape.points[0][0] = start_x;
  shape.points[0][1] = start_y;
  Pen point{start_x, start_y}, pen{start_x, start_y};
  const int n = static_cast<int>(records.size());
  for (int k = 0; k < n && k < most_ripped_records; ++k) {
    const Record& r = records[static_cast<std::size_t>(k)];
    const RecordFields fields = decode_record(r.data());
    RippedRecord& made = shape.records[k];
    const int colour = ripped_colour(r[0], made.colour_changed);
    const bool last = k == n - 1;
    made.end_changed = fields.end != last;
    Pen to = point;
    if (!fields.vector) {
      made.not_vector = true;
    } else {
      const Motion m = record_motion(r.data(), 0, 1.0f);
      pen = {pen.x + m.step_x(), pen.y + m.step_y()};
      const Choice choice = search(point, fields.length, fields.angle, pen);
      to = {choice.x, choice.y};
    }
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
