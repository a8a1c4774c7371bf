// The sheet's colours: the two looks, the hardware's colour codes and the legend of those used.
#include <array>
#include <cstdio>

#include "g80/colours.h"
#include "sheet/sheet_cells.h"
#include "sheet/sheet_writers.h"

namespace vexsheet {

// The legend is worked out anew from cells at each call, so both this flag and cells must stay
// unchanged from measuring the width to drawing.
bool colour_sheet = true;

const Look& look() { return colour_sheet ? colour_look : mono_look; }

namespace {

std::string colour_name(std::uint8_t code) {
  const int colour = g80::editor_colour_of(code);
  if (colour >= 0) return g80::hardware_name(colour);
  char name[16];
  std::snprintf(name, sizeof name, "code %02X", unsigned{code});
  return name;
}

}  // namespace

std::vector<LegendEntry> legend() {
  // One flag per code drops duplicates and sorts: beam-on codes 48, 3, 48 give entries 3 and 48.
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
  // The writers start the legend two characters past the title, so these spaces must match theirs
  // or the measured width is wrong.
  std::string line = title + "  " + legend_start;
  const std::vector<LegendEntry> entries = legend();
  for (std::size_t i = 0; i < entries.size(); ++i) line += (i > 0 ? ", " : "") + entries[i].name;
  return line;
}

}  // namespace vexsheet
