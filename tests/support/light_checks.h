// Checks of the light layer a window program shows over its headless screen: the picture the
// window presents (platform::headless::composed_picture) beside the screen alone at the same
// scale.
#pragma once
#include <cstdint>
#include <vector>

namespace support {

constexpr int light_scale = 2;  // the headless runs' window scale (Options::pixel_scale)

// The screen alone through its palette, each pixel light_scale pixels each way: RGB.
std::vector<std::uint8_t> plain_picture();
// The presented picture at light_scale (empty when a layer of another scale is shown).
std::vector<std::uint8_t> presented_picture();
// How many pixels of the presented picture inside screen pixels x0..x1, y0..y1 (inclusive) are
// brighter than the screen alone there (in any channel), and whether any is darker.
struct LitCount {
  int brighter = 0;
  bool darker = false;
};
LitCount lit_pixels(int x0, int y0, int x1, int y1);

}  // namespace support
