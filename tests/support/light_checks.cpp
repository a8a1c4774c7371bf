// The presented picture beside the screen alone (see light_checks.h).
#include "tests/support/light_checks.h"

#include "platform/framebuffer.h"
#include "platform/headless/headless.h"

namespace support {

std::vector<std::uint8_t> plain_picture() {
  const platform::Framebuffer& screen = platform::framebuffer();
  const int width = platform::screen_width * light_scale;
  std::vector<std::uint8_t> rgb(std::size_t(width) * platform::screen_height * light_scale * 3);
  for (int y = 0; y < platform::screen_height * light_scale; ++y) {
    for (int x = 0; x < width; ++x) {
      const platform::Rgb& c = screen.palette[screen.at(x / light_scale, y / light_scale) & 15];
      std::uint8_t* p = &rgb[(std::size_t(y) * width + x) * 3];
      p[0] = c.red, p[1] = c.green, p[2] = c.blue;
    }
  }
  return rgb;
}

std::vector<std::uint8_t> presented_picture() {
  return platform::headless::composed_picture(light_scale);
}

LitCount lit_pixels(int x0, int y0, int x1, int y1) {
  const std::vector<std::uint8_t> plain = plain_picture(), shown = presented_picture();
  LitCount count;
  if (shown.size() != plain.size()) return {0, true};
  const int width = platform::screen_width * light_scale;
  for (int y = y0 * light_scale; y < (y1 + 1) * light_scale; ++y) {
    for (int x = x0 * light_scale; x < (x1 + 1) * light_scale; ++x) {
      bool brighter = false;
      for (int c = 0; c < 3; ++c) {
        const std::size_t i = (std::size_t(y) * width + x) * 3 + c;
        if (shown[i] > plain[i]) brighter = true;
        if (shown[i] < plain[i]) count.darker = true;
      }
      if (brighter) ++count.brighter;
    }
  }
  return count;
}

}  // namespace support
