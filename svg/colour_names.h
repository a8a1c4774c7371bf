// Colours as SVG and CSS write them: hex colours of 3, 4, 6 or 8 digits, the colour keywords and
// transparent, and the CSS colour functions rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(),
// oklab(), oklch() and color() in the sRGB spaces, each turned into an sRGB colour with its alpha.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace vexsvg {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// An sRGB colour, out-of-gamut channels clipped, and its alpha from 0 (transparent) to 1.
struct Colour {
  Rgb rgb;
  double alpha = 1;
};

// Nothing when `text` (without surrounding white space) is not a colour. currentColor is left to
// the caller, which knows the element's color property.
std::optional<Colour> read_colour(std::string_view text);

// Why `text` is refused, when it is a colour form that is known and not read (color-mix(), a
// color() space other than sRGB's); empty otherwise.
std::string_view unread_colour_form(std::string_view text);

}  // namespace vexsvg
