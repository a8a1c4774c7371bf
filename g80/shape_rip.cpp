// The search for each ripped point. The encoder's record of a vector depends on its two points
// only through the differences of their magnitudes (adj, opp): a table made once holds, for
// every (adj, opp) under 256 pixels on each axis, the length and angle bytes it encodes to,
// grouped by those bytes (the steps under 256 pixels long, for records that some step makes)
// and by the step that the drawing rule draws for those bytes (for the others). At a point P a pair
// stands for up to four real points Q, one for each sign of |P.x| - adj and |P.y| - opp, so the
// encoder's quirks at P's own position (coordinates near or below 0) are those of the real
// encoding. Searched as plain steps instead, far from the axes, a pair is the one point P - (adj,
// opp): a shape's steps chosen so are laid out from a start that keeps every point above 0, where
// the two agree.
#include "g80/shape_rip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "g80/record_rule.h"

namespace g80 {

namespace {

constexpr int angles = 1024;
constexpr int lengths = 256;
constexpr int reach = 255;  // the longest step on each axis
constexpr int side = 2 * reach + 1;

using Pair = std::array<std::int16_t, 2>;

int bucket_of(int length, int angle) { return angle * lengths + length; }

// The angle of a record the encoder made (its high byte is below 4).
int angle_of(const Record& r) { return decode_record(r.data()).angle; }

// Items grouped by a key 0..keys-1, each group one span.
class Groups {
 public:
  Groups(int keys, const std::vector<int>& key_of, const std::vector<Pair>& items)
      : first_(static_cast<std::size_t>(keys) + 1, 0), items_(items.size()) {
    for (const int k : key_of) ++first_[static_cast<std::size_t>(k) + 1];
    for (std::size_t k = 1; k < first_.size(); ++k) first_[k] += first_[k - 1];
    std::vector<int> next(first_.begin(), first_.end() - 1);
    for (std::size_t i = 0; i < items.size(); ++i)
      items_[static_cast<std::size_t>(next[static_cast<std::size_t>(key_of[i])]++)] = items[i];
  }

  std::span<const Pair> of(int key) const {
    const auto k = static_cast<std::size_t>(key);
    return {items_.data() + first_[k], static_cast<std::size_t>(first_[k + 1] - first_[k])};
  }

 private:
  std::vector<int> first_;
  std::vector<Pair> items_;
};

// The step the drawing rule draws for a vector's length and angle bytes: zoom 1, no turn.
Pair drawn_step(int length, int angle) {
  const Record r{beam_on, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(angle),
                 static_cast<std::uint8_t>(angle >> 8)};
  const Motion m = record_motion(r.data(), 0, 1.0f);
  return {static_cast<std::int16_t>(m.step_x()), static_cast<std::int16_t>(m.step_y())};
}

int drawn_cell(Pair step) { return (step[1] + reach) * side + step[0] + reach; }

// Whether the encoder's length byte of the pair wraps (255 pixels or more, measured as it does).
bool wraps(Pair pair) {
  const double adj = pair[0], opp = pair[1];
  return static_cast<int>(std::sqrt(opp * opp + adj * adj)) > longest_vector;
}

// Every (adj, opp) of the square by the step drawn for its record's bytes; those under 256
// pixels long, where the length byte wraps at most to 0, by the bytes themselves.
class StepTable {
 public:
  StepTable() : drawn_(angles * lengths) {
    for (int a = 0; a < angles; ++a)
      for (int l = 0; l < lengths; ++l)
        drawn_[static_cast<std::size_t>(bucket_of(l, a))] = drawn_step(l, a);
    std::vector<Pair> short_pairs, whole[2];
    std::vector<int> buckets, cells[2];
    for (int opp = -reach; opp <= reach; ++opp)
      for (int adj = -reach; adj <= reach; ++adj) {
        const Record r = record_of_differences(adj, opp, 0, false);
        const int bucket = bucket_of(r[1], angle_of(r));
        const Pair pair{static_cast<std::int16_t>(adj), static_cast<std::int16_t>(opp)};
        const bool wrapped = wraps(pair);
        const Pair drawn = drawn_[static_cast<std::size_t>(bucket)];
        drawn_of_pair_.push_back(drawn);
        if (!wrapped) slack_ = std::max(slack_, std::hypot(drawn[0] + adj, drawn[1] + opp));
        whole[wrapped].push_back(pair);
        cells[wrapped].push_back(drawn_cell(drawn));
        if (adj * adj + opp * opp >= lengths * lengths) continue;
        short_pairs.push_back(pair);
        buckets.push_back(bucket);
      }
    by_bytes_.emplace(angles * lengths, buckets, short_pairs);
    for (const bool wrapped : {false, true})
      by_drawing_[wrapped].emplace(side * side, cells[wrapped], whole[wrapped]);
  }

  std::span<const Pair> made(int length, int angle) const {
    return by_bytes_->of(bucket_of(length, angle));
  }
  // The pairs whose record is drawn as `step`, those whose length wraps or the others.
  std::span<const Pair> drawing(Pair step, bool wrapped) const {
    return by_drawing_[wrapped]->of(drawn_cell(step));
  }
  Pair drawn(int length, int angle) const {
    return drawn_[static_cast<std::size_t>(bucket_of(length, angle))];
  }
  // The step drawn for the record of a pair.
  Pair drawn_of(int adj, int opp) const {
    return drawn_of_pair_[static_cast<std::size_t>((opp + reach) * side + adj + reach)];
  }
  // How far, at most, the step drawn for a pair whose length does not wrap lies from the plain
  // step (-adj, -opp) that makes it far from the axes.
  double slack() const { return slack_; }

 private:
  std::vector<Pair> drawn_;          // of each length and angle
  std::vector<Pair> drawn_of_pair_;  // of each (adj, opp), by rows of opp
  double slack_ = 0;
  std::optional<Groups> by_bytes_, by_drawing_[2];
};

const StepTable& step_table() {
  static const StepTable table;
  return table;
}

// The offsets of the drawn steps nearest a step, nearest first, cut into runs of one distance.
struct Ring {
  long long distance;  // squared
  std::vector<Pair> offsets;
};

const std::vector<Ring>& rings() {
  static const std::vector<Ring> made = [] {
    constexpr int radius = 16;
    std::vector<Ring> list;
    std::vector<std::pair<long long, Pair>> offsets;
    for (int x = -radius; x <= radius; ++x)
      for (int y = -radius; y <= radius; ++y)
        if (x * x + y * y <= radius * radius)
          offsets.push_back(
              {x * x + y * y, {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}});
    std::sort(offsets.begin(), offsets.end());
    for (const auto& [d, o] : offsets) {
      if (list.empty() || list.back().distance != d) list.push_back({d, {}});
      list.back().offsets.push_back(o);
    }
    return list;
  }();
  return made;
}

struct Pen {
  int x, y;
};

// How the search takes a pair: at the real position, or as a plain step far from the axes.
enum class Space { positions, steps };

bool fits(int v) {
  return v >= std::numeric_limits<std::int16_t>::min() &&
         v <= std::numeric_limits<std::int16_t>::max();
}

// Calls visit(Q) for each point Q from P whose differences of magnitudes are `pair`.
template <class Visit>
void points_of(Pair pair, Pen p, Space space, Visit visit) {
  if (space == Space::steps) {
    visit(Pen{p.x - pair[0], p.y - pair[1]});
    return;
  }
  const int mx = std::abs(p.x) - pair[0], my = std::abs(p.y) - pair[1];
  if (mx < 0 || my < 0 || !fits(mx) || !fits(my)) return;
  for (const int x : {mx, -mx}) {
    for (const int y : {my, -my}) {
      visit(Pen{x, y});
      if (my == 0) break;
    }
    if (mx == 0) break;
  }
}

// The order of the candidates, least first; for an exact point: its distance from the rule's
// pen, then the smaller |dy|, |dx|, then dy and dx themselves, so that the choice never depends
// on the order of the search. For a point that gives another record: the distance of the step
// drawn for that record from the step drawn for the record ripped first.
using Rank = std::array<long long, 6>;

long long squared(long long x, long long y) { return x * x + y * y; }

Rank exact_rank(Pen from, Pen q, Pen pen) {
  const int dx = q.x - from.x, dy = q.y - from.y;
  return {squared(q.x - pen.x, q.y - pen.y), std::abs(dy), std::abs(dx), dy, dx, 0};
}

Rank drawn_rank(long long drawn_distance, Pen from, Pen q, Pen pen) {
  const int dx = q.x - from.x, dy = q.y - from.y;
  return {drawn_distance, std::abs(dy), std::abs(dx), squared(q.x - pen.x, q.y - pen.y), dy, dx};
}

// The best point found so far.
struct Choice {
  bool found = false;
  Pen to{};
  Rank rank{};

  void consider(Pen q, const Rank& r) {
    if (found && !(r < rank)) return;
    found = true;
    to = q;
    rank = r;
  }
};

// What one record's search needs: where it starts, the rule's pen after it, and how it looks.
struct Want {
  Pen from;
  Pen pen;
  RecordFields fields;
  Space space;
};

// The point nearest the pen among those that give the record's length and angle bytes.
Choice exact_point(const StepTable& table, const Want& w) {
  Choice choice;
  for (const Pair& pair : table.made(w.fields.length, w.fields.angle))
    points_of(pair, w.from, w.space,
              [&](Pen q) { choice.consider(q, exact_rank(w.from, q, w.pen)); });
  return choice;
}

// Offers the points of `pair` whose step lies under 256 pixels on each axis.
void offer_drawn(const Want& w, Pair pair, long long distance, Choice& choice) {
  points_of(pair, w.from, w.space, [&](Pen q) {
    if (std::abs(q.x - w.from.x) > reach || std::abs(q.y - w.from.y) > reach) return;
    choice.consider(q, drawn_rank(distance, w.from, q, w.pen));
  });
}

// A run of differences of magnitudes, both ends included.
struct Span {
  int first, last;
};

// The differences of magnitudes that give a point from a coordinate `v`: at a real position,
// those that leave a magnitude of 0 to 32767 (a point on each side of the axis, one of which
// lies within the difference of `v`); as plain steps, all.
Span allowed(int v, Space space) {
  if (space == Space::steps) return {-reach, reach};
  return {std::max(-reach, std::abs(v) - std::numeric_limits<std::int16_t>::max()),
          std::min(reach, std::abs(v))};
}

// The point whose record the rule draws nearest to the record's own drawn step: the drawn steps
// round that one, nearest first, and all of the first distance that some point reaches; a point
// whose length wraps only for a record whose length byte is 0.
Choice nearest_drawing(const StepTable& table, const Want& w) {
  const Pair target = table.drawn(w.fields.length, w.fields.angle);
  Choice choice;
  for (const Ring& ring : rings()) {
    for (const Pair& o : ring.offsets) {
      const int x = target[0] + o[0], y = target[1] + o[1];
      if (std::abs(x) > reach || std::abs(y) > reach) continue;
      const Pair cell{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
      for (const bool wrapped : {false, true}) {
        if (wrapped && w.fields.length != 0) continue;
        for (const Pair& pair : table.drawing(cell, wrapped))
          offer_drawn(w, pair, ring.distance, choice);
      }
    }
    if (choice.found) return choice;
  }
  // Far from every drawn step near the target (the position's quadrant, or the end of 16 bits,
  // leaves no point near it): the pairs the position allows.
  const Span adj = allowed(w.from.x, w.space), opp = allowed(w.from.y, w.space);
  Span look_adj = adj, look_opp = opp;
  // The plain step nearest the target among those allowed. Unless the target is a wrapping
  // record's, the step drawn nearest it lies within twice the slack of that distance, since every
  // step drawn for a pair that does not wrap lies within the slack of its plain step.
  const int near_x = std::clamp<int>(target[0], -adj.last, -adj.first),
            near_y = std::clamp<int>(target[1], -opp.last, -opp.first);
  const Pair nearest{static_cast<std::int16_t>(-near_x), static_cast<std::int16_t>(-near_y)};
  if (w.fields.length != 0 && !wraps(nearest)) {
    const int r = static_cast<int>(
        std::ceil(std::hypot(near_x - target[0], near_y - target[1]) + 2 * table.slack()));
    look_adj = {std::max(adj.first, -target[0] - r), std::min(adj.last, -target[0] + r)};
    look_opp = {std::max(opp.first, -target[1] - r), std::min(opp.last, -target[1] + r)};
  }
  for (int o = look_opp.first; o <= look_opp.last; ++o)
    for (int a = look_adj.first; a <= look_adj.last; ++a) {
      const Pair pair{static_cast<std::int16_t>(a), static_cast<std::int16_t>(o)};
      if (w.fields.length != 0 && wraps(pair)) continue;
      const Pair drawn = table.drawn_of(a, o);
      offer_drawn(w, pair, squared(drawn[0] - target[0], drawn[1] - target[1]), choice);
    }
  return choice;
}

// What the search made of one record.
struct Chosen {
  Pen to;
  bool exact;               // its length and angle bytes (always, for a record not a vector)
  long long drawn_squared;  // of the drawn steps, for a record no point gives back
};

// The points of a shape from `start`, one per record: the nearest exact point where there is
// one, the nearest in drawing where there is none.
std::vector<Chosen> choose_points(std::span<const Record> records, Pen start, Space space) {
  const StepTable& table = step_table();
  std::vector<Chosen> chosen;
  Pen p = start, pen = start;
  for (const Record& r : records) {
    const Motion m = record_motion(r.data(), 0, 1.0f);
    if (m.skipped) {
      chosen.push_back({p, true, 0});
      continue;
    }
    pen = {pen.x + m.step_x(), pen.y + m.step_y()};
    const Want want{p, pen, decode_record(r.data()), space};
    Choice c = exact_point(table, want);
    const bool exact = c.found;
    if (!exact) c = nearest_drawing(table, want);
    chosen.push_back({c.to, exact, exact ? 0 : c.rank[0]});
    p = c.to;
  }
  return chosen;
}

bool same_quality(const std::vector<Chosen>& a, const std::vector<Chosen>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Chosen& x, const Chosen& y) {
    return x.exact == y.exact && x.drawn_squared == y.drawn_squared;
  });
}

int circle_difference(int a, int b) {
  const int d = std::abs(a - b) % angles;
  return std::min(d, angles - d);
}

double drawn_difference(const Record& a, const Record& b) {
  const Motion ma = record_motion(a.data(), 0, 1.0f), mb = record_motion(b.data(), 0, 1.0f);
  return std::sqrt(
      static_cast<double>(squared(ma.step_x() - mb.step_x(), ma.step_y() - mb.step_y())));
}

// The shape of the points chosen for `records` from `start`.
RippedShape made_shape(std::span<const Record> records, Pen start,
                       const std::vector<Chosen>& chosen) {
  RippedShape shape;
  shape.count = 1;
  shape.points[0][0] = static_cast<std::int16_t>(start.x);
  shape.points[0][1] = static_cast<std::int16_t>(start.y);
  Pen point = start;
  const int n = static_cast<int>(records.size());
  for (int k = 0; k < n; ++k) {
    const Record& r = records[static_cast<std::size_t>(k)];
    const RecordFields fields = decode_record(r.data());
    RippedRecord& made = shape.records[k];
    const int colour = ripped_colour(r[0], made.colour_changed);
    const bool last = k == n - 1;
    made.end_changed = fields.end != last;
    const Pen to = chosen[static_cast<std::size_t>(k)].to;
    made.not_vector = !fields.vector;
    const Record again =
        compute_record(static_cast<std::int16_t>(point.x), static_cast<std::int16_t>(point.y),
                       static_cast<std::int16_t>(to.x), static_cast<std::int16_t>(to.y),
                       static_cast<std::int16_t>(colour), last);
    if (fields.vector) {
      made.angle_difference = circle_difference(angle_of(again), fields.angle);
      made.length_difference = std::abs(int{again[1]} - int{fields.length});
      made.step_inexact = made.angle_difference != 0 || made.length_difference != 0;
      made.drawn_difference = drawn_difference(again, r);
    }
    made.exact = again == r;
    if (!made.exact) ++shape.not_exact;
    shape.largest_angle_difference =
        std::max(shape.largest_angle_difference, made.angle_difference);
    shape.largest_length_difference =
        std::max(shape.largest_length_difference, made.length_difference);
    shape.largest_drawn_difference =
        std::max(shape.largest_drawn_difference, made.drawn_difference);
    std::int16_t* q = shape.points[shape.count++];
    q[0] = static_cast<std::int16_t>(to.x);
    q[1] = static_cast<std::int16_t>(to.y);
    q[2] = static_cast<std::int16_t>(colour);
    point = to;
  }
  return shape;
}

std::span<const Record> at_most_a_shape(std::span<const Record> records) {
  return records.size() > most_ripped_records ? records.first(most_ripped_records) : records;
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
  records = at_most_a_shape(records);
  Pen start{start_x, start_y};
  std::vector<Chosen> here = choose_points(records, start, Space::positions);
  std::vector<Chosen> steps = choose_points(records, start, Space::steps);
  if (!same_quality(here, steps)) {
    Pen lowest = start;
    for (const Chosen& c : steps) lowest = {std::min(lowest.x, c.to.x), std::min(lowest.y, c.to.y)};
    const Pen shift{std::max(0, 1 - lowest.x), std::max(0, 1 - lowest.y)};
    start = {start.x + shift.x, start.y + shift.y};
    for (Chosen& c : steps) c.to = {c.to.x + shift.x, c.to.y + shift.y};
    here = std::move(steps);
  }
  return made_shape(records, start, here);
}

RippedShape rip_shape_from(std::span<const Record> records, std::int16_t x, std::int16_t y) {
  records = at_most_a_shape(records);
  return made_shape(records, Pen{x, y}, choose_points(records, Pen{x, y}, Space::positions));
}

void RippedShape::place(Bank& bank, int s) const {
  std::memset(bank.points[s], 0, sizeof bank.points[s]);
  std::memcpy(bank.points[s], points, sizeof points);
  bank.counts[s] = static_cast<std::int16_t>(count);
}

}  // namespace g80
