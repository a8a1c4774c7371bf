// One refresh of a record list or a bank's shape on a fresh screen-sized layer.
#include "beam/beam_picture.h"

#include <vector>

#include "beam/beam_path.h"
#include "g80/shape_records.h"

namespace beam {

Layer screen_layer(int scale) { return Layer(screen_width * scale, screen_height * scale, scale); }

Layer record_picture(std::span<const std::uint8_t> bytes, int x, int y, const Settings& settings,
                     int scale) {
  Layer layer = screen_layer(scale);
  const std::vector<Stroke> strokes = record_strokes(bytes, x, y);
  refresh(layer, strokes, settings);
  return layer;
}

Layer shape_picture(const g80::Bank& bank, int shape, const Settings& settings, int scale) {
  std::vector<std::uint8_t> bytes;
  for (const g80::Record& record : g80::shape_records(bank, shape))
    bytes.insert(bytes.end(), record.begin(), record.end());
  return record_picture(bytes, bank.points[shape][0][0], bank.points[shape][0][1], settings, scale);
}

}  // namespace beam
