// Encoding the current shape into the record buffer.
#include "editor/encoder.h"

#include <cstring>

#include "editor/editor_settings.h"
#include "editor/globals.h"
#include "editor/preview.h"
#include "editor/screen.h"
#include "g80/shape_records.h"

namespace vexdraw {

// Packs the current shape into `transform`, which must happen before plot() draws the preview.
void encode_current() {
  for (int k = 1; k < last_vector[current]; ++k) {
    const g80::Record record = g80::shape_record(bank, current, k, settings::encoder_scale);
    // Point 0 gets no record, so point k lands at byte 4 * (k - 1): 11 points fill 40 bytes.
    std::memcpy(transform + 4 * (k - 1), record.data(), record.size());
  }
}

void export_() {
  encode_current();
  redraw();
  plot();
}

}  // namespace vexdraw
