// Matching a shape's records to the map's: the common start and end first, then the longest
// common run of the records in between, which keeps the match of a single edit where the eye
// puts it.
#include "romtools/shape_repack.h"

#include <algorithm>

#include "g80/shape_records.h"
#include "g80/shape_rip.h"

namespace romtools {

namespace {

// What the vector from point k - 1 to point k encodes to, the end flag aside.
g80::Record encoding(const MapPoint& p, const MapPoint& q) {
  return g80::compute_record(p[0], p[1], q[0], q[1], q[2], false);
}

std::vector<g80::Record> encodings(const std::vector<MapPoint>& points) {
  std::vector<g80::Record> records;
  for (std::size_t k = 1; k < points.size(); ++k)
    records.push_back(encoding(points[k - 1], points[k]));
  return records;
}

// For each of `now`, the index in `before` of the record it is matched to, or -1.
std::vector<int> matched(const std::vector<g80::Record>& before,
                         const std::vector<g80::Record>& now) {
  std::vector<int> match(now.size(), -1);
  std::size_t head = 0;
  while (head < before.size() && head < now.size() && before[head] == now[head])
    match[head] = static_cast<int>(head), ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         before[before.size() - 1 - tail] == now[now.size() - 1 - tail]) {
    match[now.size() - 1 - tail] = static_cast<int>(before.size() - 1 - tail);
    ++tail;
  }
  // The longest common subsequence of the middles, by the table of its lengths from the end.
  const std::size_t rows = before.size() - head - tail, columns = now.size() - head - tail;
  if (rows == 0 || columns == 0) return match;
  std::vector<int> longest((rows + 1) * (columns + 1), 0);
  const auto at = [&](std::size_t i, std::size_t j) -> int& {
    return longest[i * (columns + 1) + j];
  };
  for (std::size_t i = rows; i-- > 0;)
    for (std::size_t j = columns; j-- > 0;)
      at(i, j) = before[head + i] == now[head + j] ? at(i + 1, j + 1) + 1
                                                   : std::max(at(i + 1, j), at(i, j + 1));
  for (std::size_t i = 0, j = 0; i < rows && j < columns;) {
    if (before[head + i] == now[head + j]) {
      match[head + j] = static_cast<int>(head + i), ++i, ++j;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
  return match;
}

}  // namespace

std::vector<MapPoint> last_points(const MappedShape& mapped) {
  if (!mapped.points.empty()) return mapped.points;
  const g80::RippedShape ripped = g80::rip_shape(mapped.records);
  std::vector<MapPoint> points;
  for (int k = 0; k < ripped.count; ++k)
    points.push_back({ripped.points[k][0], ripped.points[k][1], ripped.points[k][2]});
  return points;
}

Repacked repack(const MappedShape& mapped, const g80::Bank& bank) {
  const int s = mapped.shape;
  std::vector<MapPoint> points;
  for (int k = 0; k < bank.counts[s]; ++k)
    points.push_back({bank.points[s][k][0], bank.points[s][k][1], bank.points[s][k][2]});
  const std::vector<g80::Record> before = encodings(last_points(mapped));
  const std::vector<g80::Record> now = encodings(points);
  const std::vector<int> match = matched(before, now);
  Repacked packed;
  for (std::size_t k = 0; k < now.size(); ++k) {
    const bool last = k + 1 == now.size();
    if (match[k] < 0) {
      packed.records.push_back(g80::shape_record(bank, s, static_cast<int>(k) + 1, 1.0));
      packed.kept.push_back(false);
      continue;
    }
    const auto j = static_cast<std::size_t>(match[k]);
    g80::Record record = mapped.records[j];
    if (last != (j + 1 == mapped.records.size()))
      record[0] =
          static_cast<std::uint8_t>(last ? record[0] | g80::end_flag : record[0] & ~g80::end_flag);
    packed.records.push_back(record);
    packed.kept.push_back(true);
    ++packed.kept_count;
  }
  return packed;
}

}  // namespace romtools
