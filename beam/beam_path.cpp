// The strokes of records by the drawing rule, and their times in the model.
#include "beam/beam_path.h"

#include <cmath>

#include "g80/record.h"
#include "g80/record_rule.h"
#include "g80/record_walk.h"

namespace beam {

std::vector<Stroke> record_strokes(std::span<const std::uint8_t> bytes, int x, int y) {
  std::vector<Stroke> strokes;
  g80::walk_records(bytes, 0, [&](const std::uint8_t* record) {
    const g80::Motion m = g80::record_motion(record, 0, 1.0f);
    if (m.skipped) return true;
    const int to_x = x + m.step_x(), to_y = y + m.step_y();
    strokes.push_back({static_cast<double>(x), static_cast<double>(y), static_cast<double>(to_x),
                       static_cast<double>(to_y), m.beam_on, g80::decode_flags(record[0]).colour});
    x = to_x;
    y = to_y;
    return !m.ends;
  });
  return strokes;
}

double sweep_time(const Stroke& s, const Settings& settings) {
  if (settings.timing == Timing::fixed) return settings.record_time;
  return std::hypot(s.x1 - s.x0, s.y1 - s.y0) / settings.speed;
}

double draw_time(const Stroke& s, const Settings& settings) {
  return sweep_time(s, settings) + 2 * settings.settle;
}

}  // namespace beam
