// The example font's drawings. Each character is a path in a small stroke language: "M x,y"
// moves the pen, "L x,y" draws a line to the point. Every character ends with an End command.
#include "fontconv/example_font.h"

#include <cstdio>
#include <string_view>

#include "fontconv/chr_writer.h"

namespace example_font {

namespace {

// Holds the drawings as text and turns them into a font image. font_file takes the code range from
// the two ends of the table, has commands_of parse each path into pen commands, and hands the
// finished layout to chr::build_font, which does all the byte encoding. Nothing is kept between
// calls, so each call yields the same bytes.
struct Drawing {
  char code;
  std::string_view path;
};

// Keep the rows in ascending code order: font_file reads the first and last rows as the ends of
// the range, and a row outside them would be left out of the font. Each path starts with a move,
// so no character's first line depends on where the one before it left the pen.
constexpr Drawing drawings[] = {
    {'0', "M1,0 L5,0 L6,1 L6,7 L5,8 L1,8 L0,7 L0,1 L1,0 M1,2 L5,6"},
    {'1', "M1,6 L3,8 L3,0 M1,0 L5,0"},
    {'2', "M0,7 L1,8 L5,8 L6,7 L6,5 L0,0 L6,0"},
    {'3', "M0,7 L1,8 L5,8 L6,7 L6,5 L5,4 L2,4 M5,4 L6,3 L6,1 L5,0 L1,0 L0,1"},
    {'4', "M4,0 L4,8 L0,2 L6,2"},
    {'5', "M6,8 L0,8 L0,5 L5,5 L6,4 L6,1 L5,0 L1,0 L0,1"},
    {'6', "M5,8 L2,8 L0,6 L0,1 L1,0 L5,0 L6,1 L6,3 L5,4 L0,4"},
    {'7', "M0,8 L6,8 L2,0"},
    {'8', "M1,4 L0,5 L0,7 L1,8 L5,8 L6,7 L6,5 L5,4 L1,4 L0,3 L0,1 L1,0 L5,0 L6,1 L6,3 L5,4"},
    {'9', "M6,4 L1,4 L0,5 L0,7 L1,8 L5,8 L6,7 L6,2 L4,0 L1,0"},
    {':', "M3,1 L3,2 M3,5 L3,6"},
    {';', "M3,5 L3,6 M3,2 L3,1 L2,0"},
    {'<', "M5,7 L1,4 L5,1"},
    {'=', "M1,5 L5,5 M1,3 L5,3"},
    {'>', "M1,7 L5,4 L1,1"},
    {'?', "M0,7 L1,8 L5,8 L6,7 L6,5 L3,3 L3,2 M3,1 L3,0"},
    {'@', "M4,3 L4,5 L3,5 L2,4 L3,3 L6,3 L6,7 L5,8 L1,8 L0,7 L0,1 L1,0 L5,0"},
    {'A', "M0,0 L0,6 L2,8 L4,8 L6,6 L6,0 M0,4 L6,4"},
    {'B', "M0,0 L0,8 L5,8 L6,7 L6,5 L5,4 L0,4 M5,4 L6,3 L6,1 L5,0 L0,0"},
    {'C', "M6,7 L5,8 L1,8 L0,7 L0,1 L1,0 L5,0 L6,1"},
    {'D', "M0,0 L0,8 L4,8 L6,6 L6,2 L4,0 L0,0"},
    {'E', "M6,8 L0,8 L0,0 L6,0 M0,4 L4,4"},
    {'F', "M6,8 L0,8 L0,0 M0,4 L4,4"},
    {'G', "M6,7 L5,8 L1,8 L0,7 L0,1 L1,0 L5,0 L6,1 L6,4 L3,4"},
    {'H', "M0,0 L0,8 M6,0 L6,8 M0,4 L6,4"},
    {'I', "M1,8 L5,8 M3,8 L3,0 M1,0 L5,0"},
    {'J', "M2,8 L6,8 M5,8 L5,1 L4,0 L1,0 L0,1 L0,2"},
    {'K', "M0,0 L0,8 M6,8 L0,3 M2,5 L6,0"},
    {'L', "M0,8 L0,0 L6,0"},
    {'M', "M0,0 L0,8 L3,4 L6,8 L6,0"},
    {'N', "M0,0 L0,8 L6,0 L6,8"},
    {'O', "M1,0 L5,0 L6,1 L6,7 L5,8 L1,8 L0,7 L0,1 L1,0"},
    {'P', "M0,0 L0,8 L5,8 L6,7 L6,5 L5,4 L0,4"},
    {'Q', "M1,0 L5,0 L6,1 L6,7 L5,8 L1,8 L0,7 L0,1 L1,0 M3,3 L6,0"},
    {'R', "M0,0 L0,8 L5,8 L6,7 L6,5 L5,4 L0,4 M3,4 L6,0"},
    {'S', "M6,7 L5,8 L1,8 L0,7 L0,5 L1,4 L5,4 L6,3 L6,1 L5,0 L1,0 L0,1"},
    {'T', "M0,8 L6,8 M3,8 L3,0"},
    {'U', "M0,8 L0,1 L1,0 L5,0 L6,1 L6,8"},
    {'V', "M0,8 L3,0 L6,8"},
    {'W', "M0,8 L1,0 L3,4 L5,0 L6,8"},
    {'X', "M0,0 L6,8 M0,8 L6,0"},
    {'Y', "M0,8 L3,4 L6,8 M3,4 L3,0"},
    {'Z', "M0,8 L6,8 L0,0 L6,0"},
};

constexpr int glyph_width = 8;  // 7 grid columns and one of spacing
constexpr int cap_height = 8;

// The commands of one path, closed by End.
std::vector<chr::Command> commands_of(std::string_view path) {
  std::vector<chr::Command> commands;
  for (std::size_t at = 0; at < path.size();) {
    char pen = 0;
    int x = 0, y = 0, used = 0;
    // The leading blank in the format skips the space between steps, and %n stores the characters
    // consumed without adding to the count of 3. For "M1,6 L3,8" the first pass uses 4 characters
    // and the second 5, which reaches the end. sscanf needs a terminated string, so a path must be
    // a view that runs to the end of a literal. Text that does not parse ends the path there.
    if (std::sscanf(path.data() + at, " %c%d,%d%n", &pen, &x, &y, &used) != 3) break;
    // Any letter other than M draws a line.
    commands.push_back(pen == 'M' ? chr::move_to(x, y) : chr::line_to(x, y));
    at += used;
  }
  commands.push_back(chr::end);
  return commands;
}

}  // namespace

std::vector<std::uint8_t> font_file() {
  // '0' is 48 and 'Z' is 90, so the range covers 43 codes, the same as the number of rows.
  const int first = drawings[0].code;
  const int last = drawings[std::size(drawings) - 1].code;
  chr::Font_Layout layout{
      .description =
          "vex example stroke font: digits, signs and capitals, drawn for the vex toolkit\r\n",
      .name = "VEXF",
      .first = first,
      .nchrs = last - first + 1,
      .org_to_cap = cap_height,
      .org_to_base = 0,
      .org_to_dec = 0,
      .glyphs = {}};
  // Row order also fixes the stroke offsets: '0' has 11 steps and an End, 24 bytes in all, so '1'
  // starts at offset 24.
  for (const Drawing& drawing : drawings)
    layout.glyphs.push_back({drawing.code, glyph_width, commands_of(drawing.path)});
  return chr::build_font(layout);
}

}  // namespace example_font
