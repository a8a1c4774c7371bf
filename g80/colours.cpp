// The nearest editor colour of a colour code and the names of the editor's colours.
#include "g80/colours.h"

#include <cstdlib>

namespace g80 {

int nearest_editor_colour(std::uint8_t code, int first) {
  int best = first;
  int best_distance = 1 << 30;
  for (int i = first; i < editor_colours; ++i) {
    int distance = 0;
    for (const Channel c : {Channel::red, Channel::green, Channel::blue})
      distance += std::abs(level(code, c) - level(colour_code_of(i), c));
    if (distance < best_distance) best = i, best_distance = distance;
  }
  return best;
}

std::string hardware_name(int colour) {
  const EditorColour& c = palette[static_cast<std::size_t>(colour)];
  std::string name = c.name;
  if (c.on_hardware != nullptr) name = name + " (" + c.on_hardware + " on the hardware)";
  return name;
}

}  // namespace g80
