// The rebuild of a shape from its records, as the editor does it.
#include "g80/shape_rebuild.h"

#include "g80/record.h"
#include "g80/record_rule.h"
#include "g80/shape_records.h"

namespace g80 {

std::vector<RebuildStep> rebuild_steps(const std::uint8_t* records, int count,
                                       std::int16_t rotation, float zoom) {
  std::vector<RebuildStep> steps;
  std::int16_t last_x = start_x;
  std::int16_t last_y = start_y;
  for (int i = 0; i < count; ++i) {
    const Motion m = record_motion(records + 4 * i, rotation, zoom, encoder_pi);
    last_x = static_cast<std::int16_t>(last_x + m.step_x());
    last_y = static_cast<std::int16_t>(last_y + m.step_y());
    steps.push_back({last_x, last_y, m.step_x(), m.step_y(), m.skipped, m.beam_on});
  }
  return steps;
}

void turned_copy(Bank& bank, int source, int target, std::int16_t rotation, float zoom,
                 double scale) {
  const int count = bank.counts[source];
  std::vector<std::uint8_t> records;
  for (int k = 1; k < count; ++k) {
    const Record record = shape_record(bank, source, k, scale);
    records.insert(records.end(), record.begin(), record.end());
  }
  const std::vector<RebuildStep> steps =
      rebuild_steps(records.data(), count > 1 ? count - 1 : 0, rotation, zoom);
  if (target != source) {
    for (int k = 0; k < count; ++k)
      for (int i = 0; i < 3; ++i) bank.points[target][k][i] = bank.points[source][k][i];
    bank.counts[target] = bank.counts[source];
  }
  bank.points[target][0][0] = start_x;
  bank.points[target][0][1] = start_y;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    bank.points[target][k + 1][0] = steps[k].x;
    bank.points[target][k + 1][1] = steps[k].y;
  }
}

}  // namespace g80
