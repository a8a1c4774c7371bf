// The spin and the tween: where their frames go, and the points of each.
#include "g80/made_frames.h"

#include <algorithm>

#include "g80/shape_rebuild.h"

namespace g80 {

namespace {

// The refusals that both makings share: the name, and room for `frames` new shapes.
std::string refusal_of(const Bank& bank, const Animations& animations, const std::string& name,
                       const std::vector<int>& sources, int frames, std::vector<int>& free) {
  std::string why = new_animation_refusal(animations, name);
  if (!why.empty()) return why;
  free = free_shapes(bank, sources);
  if (free.size() < static_cast<std::size_t>(frames))
    return "the frames need " + std::to_string(frames) +
           (frames == 1 ? " free shape" : " free shapes") +
           " (shapes with no point beyond the start point); the bank has " +
           std::to_string(free.size());
  return {};
}

MadeFrames refused(std::string why) {
  MadeFrames made;
  made.refusal = std::move(why);
  return made;
}

bool is_shape(int s) { return s >= 0 && s < shape_count; }

}  // namespace

std::int64_t nearest_quotient(std::int64_t n, std::int64_t d) {
  const std::int64_t magnitude = ((n < 0 ? -n : n) * 2 + d) / (2 * d);
  return n < 0 ? -magnitude : magnitude;
}

std::vector<int> free_shapes(const Bank& bank, const std::vector<int>& except) {
  std::vector<int> free;
  for (int s = 0; s < shape_count; ++s)
    if (bank.counts[s] <= 1 && std::find(except.begin(), except.end(), s) == except.end())
      free.push_back(s);
  return free;
}

MadeFrames make_spin(const Bank& bank, const Animations& animations, const std::string& name,
                     int source, int count, int turn, float zoom, double scale) {
  if (!is_shape(source)) return refused("there is no shape " + std::to_string(source));
  if (count < 1 || count > most_frames)
    return refused("a spin has 1 to 256 frames, not " + std::to_string(count));
  std::vector<int> free;
  std::string why = refusal_of(bank, animations, name, {source}, count, free);
  if (!why.empty()) return refused(why);
  MadeFrames made{{}, bank, animations};
  Animation animation;
  animation.name = name;
  for (int k = 0; k < count; ++k) {
    const int target = free[static_cast<std::size_t>(k)];
    const auto angle =
        static_cast<std::int16_t>(nearest_quotient(static_cast<std::int64_t>(k) * turn, count));
    // Each frame from the original: the source is never a target, so it stays as given.
    made.bank.reset_shape(target);
    turned_copy(made.bank, source, target, angle, zoom, scale);
    animation.frames.push_back({target, 1});
  }
  made.animations.list.push_back(std::move(animation));
  return made;
}

MadeFrames make_tween(const Bank& bank, const Animations& animations, const std::string& name,
                      int a, int b, int count) {
  if (!is_shape(a) || !is_shape(b))
    return refused("there is no shape " + std::to_string(is_shape(a) ? b : a));
  if (count < 1 || count > most_frames - 2)
    return refused("a tween has 1 to 254 frames between its two shapes, not " +
                   std::to_string(count));
  if (bank.counts[a] != bank.counts[b])
    return refused("shapes " + std::to_string(a) + " and " + std::to_string(b) + " have " +
                   std::to_string(bank.counts[a]) + " and " + std::to_string(bank.counts[b]) +
                   " points; a tween needs the same number in both");
  std::vector<int> free;
  std::string why = refusal_of(bank, animations, name, {a, b}, count, free);
  if (!why.empty()) return refused(why);
  MadeFrames made{{}, bank, animations};
  Animation animation;
  animation.name = name;
  animation.frames.push_back({a, 1});
  const std::int64_t steps = count + 1;
  for (int k = 1; k <= count; ++k) {
    const int target = free[static_cast<std::size_t>(k - 1)];
    made.bank.reset_shape(target);
    made.bank.counts[target] = bank.counts[a];
    for (int p = 0; p < bank.counts[a]; ++p) {
      for (int i = 0; i < 2; ++i) {
        const std::int64_t from = bank.points[a][p][i], to = bank.points[b][p][i];
        made.bank.points[target][p][i] =
            static_cast<std::int16_t>(nearest_quotient(from * steps + (to - from) * k, steps));
      }
      made.bank.points[target][p][2] = bank.points[a][p][2];
    }
    animation.frames.push_back({target, 1});
  }
  animation.frames.push_back({b, 1});
  made.animations.list.push_back(std::move(animation));
  return made;
}

}  // namespace g80
