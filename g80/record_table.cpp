// The rows of the record table, formatted with snprintf so that every column keeps its width.
#include "g80/record_table.h"

#include <cstdio>

#include "g80/colours.h"

namespace g80 {

namespace {

// Leaves out the end flag and the beam bit, so 0x7E and 0xFF name the same colour.
constexpr std::uint8_t colour_bits = 0x7E;

}  // namespace

std::string wrap_warning(int pixels) {
  char text[40];
  std::snprintf(text, sizeof text, "wraps: %d px", pixels);
  return text;
}

std::string record_colour_name(std::uint8_t flags) {
  const std::uint8_t bits = flags & colour_bits;
  // Negative when no editor colour has this code; the code itself is then shown.
  const int colour = editor_colour_of(bits >> 1);
  if (colour >= 0) return palette[colour].name;
  char name[16];
  std::snprintf(name, sizeof name, "code %02X", unsigned{bits} >> 1);
  return name;
}

std::string record_row(int index, const Record& record, std::string_view warning) {
  // The high byte goes in unmasked, so a record that is not a vector shows its out-of-range angle:
  // bytes 10 07 give 7 * 256 + 16 = 1808.
  const unsigned angle = (unsigned{record[3]} << 8) | record[2];
  char row[120];
  // The precision passes the warning's length, since a string_view need not end in a null.
  std::snprintf(row, sizeof row, "%3d %02X %02X %02X %02X %3u %4u %-13s %-3s %.*s", index,
                unsigned{record[0]}, unsigned{record[1]}, unsigned{record[2]}, unsigned{record[3]},
                unsigned{record[1]}, angle, record_colour_name(record[0]).c_str(),
                (record[0] & beam_on) != 0 ? "on" : "off", static_cast<int>(warning.size()),
                warning.data());
  std::string text = row;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace g80
