// plot: the census and status block of the shape at `address`, then its walk, drawn by the
// record drawing rule from the crossing of the axes with one trace line per drawn record.
#include <algorithm>
#include <cstdio>

#include "g80/record_rule.h"
#include "g80/record_walk.h"
#include "mousey/mousey.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "viewer/census.h"
#include "viewer/state.h"
#include "viewer/trace_line.h"
#include "viewer/viewer.h"

namespace vexview {

namespace {

constexpr int status_x = 500;

// Draws whatever `message` holds at the moment, so each text must be drawn before the next one is
// formatted into the same buffer.
void status_line(int y) { platform::outtextxy(status_x, y, message); }

void status_block() {
  platform::setfillstyle(platform::SOLID_FILL, 0);
  // The old block is erased first; otherwise a shorter number would leave digits of the longer one
  // behind it.
  platform::bar(status_x, 0, 639, settings::status_bottom);
  if (settings::status_colour != settings::keep_colour) platform::setcolor(settings::status_colour);
  std::snprintf(message, sizeof message, "colors=%d", colour_count());
  status_line(32);
  std::snprintf(message, sizeof message, "vectors= %d", vector_count);
  status_line(48);
  std::snprintf(message, sizeof message, "addr=0x%.4x", static_cast<unsigned>(address));
  status_line(64);
  std::snprintf(message, sizeof message, "zoom= %1.2f", static_cast<double>(zoom));
  status_line(80);
  if (settings::decimal_address_line) {
    std::snprintf(message, sizeof message, "addr=%d", address);
    status_line(96);
  }
}

void draw_record(g80::Motion m, std::uint8_t flags) {
  // The limit is applied before the trace line is formatted, so the trace shows the limited steps.
  if (settings::clamp_steps) {
    m.dx = std::clamp(m.dx, -settings::step_limit, settings::step_limit);
    m.dy = std::clamp(m.dy, -settings::step_limit, settings::step_limit);
  }
  if (settings::trace) {
    char line[trace_line_size];
    platform::console_write(line, format_trace_line(line, m.dx, m.dy, flags, m.theta));
  }
  platform::setcolor(settings::walk_colour);
  // Both calls move the current position, so each record starts where the one before it ended,
  // whether or not that one was visible.
  if (m.beam_on) {
    platform::linerel(m.step_x(), m.step_y());
  } else {
    platform::moverel(m.step_x(), m.step_y());
  }
}

// The callback returns true to go on to the next record.
void walk() {
  platform::moveto(settings::walk_start_x, settings::walk_start_y);
  g80::walk_records(vectorlist, address, [](const std::uint8_t* record) {
    const g80::Motion m =
        g80::record_motion(record, 0, zoom, settings::pi, settings::skip_invalid_records);
    // A skipped record is not drawn or traced, and its end flag is not looked at, so the walk
    // continues past it.
    if (m.skipped) return true;
    draw_record(m, record[0]);
    // Tested after drawing, so the record that carries the end flag is still part of the picture.
    return !m.ends;
  });
}

}  // namespace

// The census runs first because the status block prints its counts. The walk comes last of the
// drawing steps and sets its own colour for each record, so the status colour does not carry over
// into the shape.
void plot() {
  census();
  status_block();
  walk();
  if (settings::shows_pointer_after_walk) mousey::mShow();
}

}  // namespace vexview
