// The sheet's colours: the two looks, the hardware's colour codes and the legend of those used.
#include <array>
#include <cstdio>

#include "g80/record.h"
#include "sheet/sheet_cells.h"
#include "sheet/sheet_writers.h"

namespace vexsheet {

bool colour_sheet = true;

const Look& look() { return colour_sheet ? colour_look : mono_look; }

Rgb hardware_colour(std::uint8_t code) {
  const auto level = [code](int shift) {
    return static_cast<unsigned char>(85 * ((code >> shift) & 3));
  };
  return {level(4), level(2), level(0)};
}

namespace {

// The editor's palette colours, in the order of its indices (the order of g80::CLUT).
constexpr std::array<const char*, 16> palette_names = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",    "white"};

std::string colour_name(std::uint8_t code) {
  for (std::size_t i = 0; i < g80::CLUT.size(); ++i)
    if (g80::CLUT[i] >> 1 == code) return palette_names[i];
  char name[16];
  std::snprintf(name, sizeof name, "code %02X", unsigned{code});
  return name;
}

}  // namespace

std::vector<LegendEntry> legend() {
  std::array<bool, colour_codes> used{};
  for (const Cell& cell : cells)
    for (const Step& step : cell.steps)
      if (step.beam) used[step.colour] = true;
  std::vector<LegendEntry> entries;
  for (int code = 0; code < colour_codes; ++code)
    if (used[code]) entries.push_back({static_cast<std::uint8_t>(code), colour_name(code)});
  return entries;
}

std::string title_line(const std::string& title) {
  if (!colour_sheet) return title;
  std::string line = title + "  " + legend_start;
  const std::vector<LegendEntry> entries = legend();
  for (std::size_t i = 0; i < entries.size(); ++i) line += (i > 0 ? ", " : "") + entries[i].name;
  return line;
}

}  // namespace vexsheet
