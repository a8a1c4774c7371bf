// plot: the census and status block of the shape at `address`, then its walk, drawn by the
// record drawing rule from the crossing of the axes with one trace line per drawn record.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "beam/screen_look.h"
#include "g80/record.h"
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

// The record's motion as the walk draws it: its steps clamped where the configuration clamps.
g80::Motion walk_motion(const std::uint8_t* record) {
  g80::Motion m = g80::record_motion(record, 0, zoom, settings::pi, settings::skip_invalid_records);
  if (settings::clamp_steps) {
    m.dx = std::clamp(m.dx, -settings::step_limit, settings::step_limit);
    m.dy = std::clamp(m.dy, -settings::step_limit, settings::step_limit);
  }
  return m;
}

void draw_record(const g80::Motion& m, std::uint8_t flags) {
  if (settings::trace) {
    char line[trace_line_size];
    platform::console_write(line, format_trace_line(line, m.dx, m.dy, flags, m.theta));
  }
  platform::setcolor(settings::walk_colour);
  if (m.beam_on) {
    platform::linerel(m.step_x(), m.step_y());
  } else {
    platform::moverel(m.step_x(), m.step_y());
  }
}

void walk() {
  platform::moveto(settings::walk_start_x, settings::walk_start_y);
  g80::walk_records(vectorlist, address, [](const std::uint8_t* record) {
    const g80::Motion m = walk_motion(record);
    if (m.skipped) return true;
    draw_record(m, record[0]);
    return !m.ends;
  });
}

// The walk's strokes, from the same start by the same steps, without drawing.
std::vector<beam::Stroke> walk_strokes() {
  std::vector<beam::Stroke> strokes;
  int x = settings::walk_start_x, y = settings::walk_start_y;
  g80::walk_records(vectorlist, address, [&](const std::uint8_t* record) {
    const g80::Motion m = walk_motion(record);
    if (m.skipped) return true;
    const int to_x = x + m.step_x(), to_y = y + m.step_y();
    strokes.push_back({double(x), double(y), double(to_x), double(to_y), m.beam_on,
                       g80::decode_flags(record[0]).colour});
    x = to_x;
    y = to_y;
    return !m.ends;
  });
  return strokes;
}

}  // namespace

void show_walk_light() {
  beam::clear_screen_light();
  if (beam_look) beam::add_screen_light(walk_strokes());
}

void plot() {
  census();
  status_block();
  walk();
  if (beam_look) show_walk_light();
  if (settings::shows_pointer_after_walk) mousey::mShow();
}

}  // namespace vexview
