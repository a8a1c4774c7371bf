// The conversion loop from stroke records to shape-file points.
#include "fontconv/font_writer.h"

#include "fontconv/stroke_font.h"
#include "g80/bank.h"
#include "g80/bank_text.h"

namespace vexfont {

std::int16_t x_accum;
std::int16_t y_accum;
std::int16_t color;
std::FILE* OFile = stdout;
std::FILE* Console = stdout;

namespace {

// The font's grid is scaled by 16, turned so that y grows downwards, and put on the editor's
// start point.
constexpr int origin_x = g80::start_x;
constexpr int origin_y = g80::start_y;
constexpr int scale = 16;
constexpr int move_color = 0;
constexpr int line_color = 14;

bool converted(int code) { return code >= 0x30 && code <= 0x7A; }

void place(const Stroke& record, int new_color) {
  x_accum = static_cast<std::int16_t>(origin_x + scale * record.x);
  y_accum = static_cast<std::int16_t>(origin_y - scale * record.y);
  color = static_cast<std::int16_t>(new_color);
}

// Moves count only inside 0x30..0x7A; lines move the point wherever the character lies.
void follow(const Stroke& record, bool writing) {
  if (writing && record.opcode == Move_To) place(record, move_color);
  if (record.opcode == Line_To) place(record, line_color);
  if (writing)
    std::fputs(g80::point_lines(x_accum, y_accum, color, g80::LineEnd::lf).c_str(), OFile);
}

bool convert_character(int code) {
  const bool writing = converted(code);
  if (writing) std::fprintf(Console, "Converting: %02x (%c)\n", code, code);
  Stroke_Count[code] = unpack(Font.get(), Offset[code], &Strokes[code]);
  if (!Strokes[code]) return false;
  if (writing) std::fputs(g80::count_line(Stroke_Count[code], g80::LineEnd::lf).c_str(), OFile);
  for (int k = 0; k < Stroke_Count[code]; ++k) follow(Strokes[code][k], writing);
  return true;
}

}  // namespace

bool convert_font() {
  x_accum = origin_x;
  y_accum = origin_y;
  color = move_color;
  for (int code = Header.first; code < Header.first + Header.nchrs; ++code) {
    if (!present(code)) continue;
    if (!convert_character(code)) return false;
  }
  return true;
}

}  // namespace vexfont
