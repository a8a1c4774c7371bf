// The record drawing rule: polar step of one record, sine and minus cosine of its angle.
#include "g80/record_rule.h"

#include <cmath>

namespace g80 {

Motion record_motion(const std::uint8_t* record, std::int16_t angle_offset, float zoom, double pi,
                     bool skip_invalid) {
  Motion m{};
  m.beam_on = (record[0] & 0x01) != 0;
  if (skip_invalid && record[3] >= 4) {
    m.skipped = true;
    return m;
  }
  m.ends = (record[0] & 0x80) != 0;
  const auto angle = static_cast<std::int16_t>(record[3] * 256 + (record[2] + angle_offset));
  m.theta = angle * ((2.0 * pi) / 1024.0);
  const double length = record[1];
  m.dx = (std::sin(m.theta) * length) * static_cast<double>(zoom);
  m.dy = ((std::cos(m.theta) * -1.0) * length) * static_cast<double>(zoom);
  return m;
}

}  // namespace g80
