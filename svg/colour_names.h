// Colours as SVG and CSS write them: #rgb, #rrggbb, rgb() with numbers or percentages, and the
// colour keywords.
#pragma once
#include <cstdint>
#include <string_view>

namespace vexsvg {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// False when `text` (without surrounding white space) is not a colour.
bool read_colour(std::string_view text, Rgb& colour);

}  // namespace vexsvg
