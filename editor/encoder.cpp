// Encoding the current shape into the record buffer.
#include "encoder.h"

#include <cstring>

#include "preview.h"
#include "screen.h"
#include "settings.h"
#include "shape_records.h"

namespace vexdraw {

void encode_current() {
  for (int k = 1; k < last_vector[current]; ++k) {
    const g80::Record record = shape_record(current, k, settings::encoder_scale);
    std::memcpy(transform + 4 * (k - 1), record.data(), record.size());
  }
}

void export_() {
  encode_current();
  redraw();
  plot();
}

}  // namespace vexdraw
