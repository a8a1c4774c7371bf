// Encoding the current shape into the record buffer.
#include "encoder.h"

#include <cstring>

#include "preview.h"
#include "screen.h"
#include "settings.h"

namespace vexdraw {

namespace {

int16 scaled(int16 coordinate, double scale) {
  return static_cast<int16>(static_cast<int>(coordinate * scale));
}

}  // namespace

g80::Record shape_record(int k, double scale) {
  const int16* p = vectorlist[current][k - 1];
  const int16* q = vectorlist[current][k];
  const bool last = k == last_vector[current] - 1;
  return g80::compute_record(scaled(p[0], scale), scaled(p[1], scale), scaled(q[0], scale),
                             scaled(q[1], scale), q[2], last);
}

void encode_current() {
  for (int k = 1; k < last_vector[current]; ++k) {
    const g80::Record record = shape_record(k, settings::encoder_scale);
    std::memcpy(transform + 4 * (k - 1), record.data(), record.size());
  }
}

void export_() {
  encode_current();
  redraw();
  plot();
}

}  // namespace vexdraw
