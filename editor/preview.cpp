// Drawing the record buffer with the record drawing rule, and rebuilding a shape from it.
#include "editor/preview.h"

#include <cstdint>

#include "beam/screen_look.h"
#include "editor/editor_settings.h"
#include "editor/globals.h"
#include "g80/record.h"
#include "g80/record_rule.h"
#include "g80/shape_rebuild.h"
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
  beam::StrokeTrail trail;
  for (int i = 0; i < bound; ++i) {
    const std::uint8_t* record = transform + 4 * i;
    const g80::Motion m = g80::record_motion(record, rotation, zoom);
    if (m.skipped) continue;
    platform::setcolor(preview_colour);
    const int from_x = platform::getx(), from_y = platform::gety();
    if (m.beam_on)
      platform::linerel(m.step_x(), m.step_y());
    else
      platform::moverel(m.step_x(), m.step_y());
    trail.add(from_x, from_y, m.beam_on, g80::decode_flags(record[0]).colour);
    if (m.ends) break;
  }
  // The beam look: the same records' light over the screen, the screen itself as drawn above.
  if (beam_look) beam::add_screen_light(trail.strokes());
}

void trans() {
  int16* points = &vectorlist[current][0][0];
  platform::moveto(points[0], points[1]);
  points[0] = start_x;
  points[1] = start_y;
  const int count = last_vector[current] > 1 ? last_vector[current] - 1 : 0;
  for (const g80::RebuildStep& step : g80::rebuild_steps(transform, count, rotation, zoom)) {
    points += 3;
    points[0] = step.x;
    points[1] = step.y;
    if (step.skipped) continue;
    platform::setcolor(preview_colour);
    if (step.beam_on)
      platform::lineto(step.x, step.y);
    else
      platform::moverel(step.step_x, step.step_y);
  }
}

}  // namespace vexdraw
