// The record drawing rule: polar step of one record, sine and minus cosine of its angle.
#include "g80/record_rule.h"

#include <cmath>

#include "g80/record.h"

namespace g80 {

Motion record_motion(const std::uint8_t* record, std::int16_t angle_offset, float zoom, double pi,
                     bool skip_invalid) {
  const RecordFields fields = decode_record(record);
  Motion m{};
  m.beam_on = fields.beam;
  if (skip_invalid && !fields.vector) {
    m.skipped = true;
    return m;
  }
  m.ends = fields.end;
  const auto angle = static_cast<std::int16_t>(record[3] * 256 + (record[2] + angle_offset));
  m.theta = angle * ((2.0 * pi) / 1024.0);
  const double length = fields.length;
  m.dx = (std::sin(m.theta) * length) * static_cast<double>(zoom);
  m.dy = ((std::cos(m.theta) * -1.0) * length) * static_cast<double>(zoom);
  return m;
}

}  // namespace g80
