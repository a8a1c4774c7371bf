// The selection and the shape as it was when it was last looked at: a change since then is read
// from the two, as the points kept before the first difference and the points kept after it.
#include "editor/selection.h"

#include <algorithm>
#include <cstring>

namespace vexdraw {

namespace {

int16 shape_seen = -1;  // -1: no selection
int index_seen = 0;
int count_seen = 0;
int16 points_seen[max_points][3];

void remember(int index) {
  shape_seen = current;
  index_seen = index;
  count_seen = last_vector[current];
  std::memcpy(points_seen, vectorlist[current], sizeof points_seen[0] * count_seen);
}

bool same_points(const int16 (*a)[3], const int16 (*b)[3], int count) {
  return count <= 0 || std::memcmp(a, b, sizeof a[0] * count) == 0;
}

// Where the selected point is after the shape went from `points_seen` to the current shape: -1
// when it was removed, or when the change was neither an insert nor a removal of a run of points.
int followed_index() {
  const int16(*now)[3] = vectorlist[current];
  const int count = last_vector[current];
  if (count == count_seen) return index_seen;
  int first = 0;  // the first point that differs
  while (first < std::min(count, count_seen) &&
         std::memcmp(now[first], points_seen[first], sizeof now[0]) == 0)
    ++first;
  if (count < count_seen) {
    const int removed = count_seen - count;
    if (!same_points(now + first, points_seen + first + removed, count - first)) return -1;
    if (index_seen < first) return index_seen;
    return index_seen >= first + removed ? index_seen - removed : -1;
  }
  const int inserted = count - count_seen;
  if (!same_points(now + first + inserted, points_seen + first, count_seen - first)) return -1;
  return index_seen < first ? index_seen : index_seen + inserted;
}

}  // namespace

int selected_point() {
  follow_selection();
  return shape_seen < 0 ? -1 : index_seen;
}

void select_point(int index) { remember(index); }

void end_selection() { shape_seen = -1; }

void follow_selection() {
  if (shape_seen < 0) return;
  if (shape_seen != current) {
    end_selection();
    return;
  }
  const int index = followed_index();
  if (index < 0 || index >= last_vector[current]) {
    end_selection();
    return;
  }
  remember(index);
}

}  // namespace vexdraw
