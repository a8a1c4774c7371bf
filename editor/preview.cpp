// Drawing the record buffer with the record drawing rule, and rebuilding a shape from it.
#include "editor/preview.h"

#include "editor/editor_settings.h"
#include "editor/globals.h"
#include "g80/record.h"
#include "g80/record_rule.h"
#include "platform/graphics.h"

namespace vexdraw {

namespace {

// Turns the records in `transform` into pen steps through record_motion, four bytes at a time,
// with the shared `rotation` and `zoom`. Drawing takes only point 0 from the current shape, as its
// starting place, while the rebuild writes the summed steps back into `vectorlist`. Record i leads
// from point i to point i + 1, so n points take n - 1 records.
constexpr int buffer_records = record_bytes / 4;

// How many records the preview may draw at most.
int preview_bound() {
  if constexpr (settings::preview_to_end_flag) return buffer_records;
  return last_vector[current] - 1;
}

}  // namespace

void plot() {
  platform::moveto(vectorlist[current][0][0], vectorlist[current][0][1]);
  const int bound = preview_bound();
  for (int i = 0; i < bound; ++i) {
    const g80::Motion m = g80::record_motion(transform + 4 * i, rotation, zoom);
    if (m.skipped) continue;
    platform::setcolor(preview_colour);
    if (m.beam_on)
      platform::linerel(m.step_x(), m.step_y());
    else
      platform::moverel(m.step_x(), m.step_y());
    // Tested after the drawing, so the record with the flag still gets its stroke.
    if (m.ends) break;
  }
}

void trans() {
  int16* points = &vectorlist[current][0][0];
  platform::moveto(points[0], points[1]);
  int16 last_x = start_x;
  int16 last_y = start_y;
  points[0] = last_x;
  points[1] = last_y;
  for (int i = 0; i + 1 < last_vector[current]; ++i) {
    int16* point = vectorlist[current][i + 1];
    const g80::Motion m = g80::record_motion(transform + 4 * i, rotation, zoom, g80::encoder_pi);
    last_x = static_cast<int16>(last_x + m.step_x());
    last_y = static_cast<int16>(last_y + m.step_y());
    // Stored before the skip test, so a skipped record still gives its point a position.
    point[0] = last_x;
    point[1] = last_y;
    if (m.skipped) continue;
    platform::setcolor(preview_colour);
    if (m.beam_on)
      platform::lineto(last_x, last_y);
    else
      platform::moverel(m.step_x(), m.step_y());
  }
}

}  // namespace vexdraw
