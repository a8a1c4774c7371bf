// The rows of the record table, formatted with snprintf so that every column keeps its width.
#include "g80/record_table.h"

#include <array>
#include <cstdio>

namespace g80 {

namespace {

// The editor's palette colours, in the order of its indices (the order of CLUT).
constexpr std::array<std::string_view, 16> palette_names = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",    "white"};

constexpr std::uint8_t colour_bits = 0x7E;

}  // namespace

std::string wrap_warning(int pixels) {
  char text[40];
  std::snprintf(text, sizeof text, "wraps: %d px", pixels);
  return text;
}

std::string record_colour_name(std::uint8_t flags) {
  const std::uint8_t bits = flags & colour_bits;
  for (std::size_t i = 0; i < CLUT.size(); ++i)
    if (CLUT[i] == bits) return std::string(palette_names[i]);
  char name[16];
  std::snprintf(name, sizeof name, "code %02X", unsigned{bits} >> 1);
  return name;
}

std::string record_row(int index, const Record& record, std::string_view warning) {
  const unsigned angle = (unsigned{record[3]} << 8) | record[2];
  char row[120];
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
