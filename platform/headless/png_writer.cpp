// A picture of the screen: the framebuffer's colour indices through its palette, as an RGB PNG.
#include <png.h>

#include <cstring>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/headless/headless.h"

namespace platform::headless {

bool write_png(const std::string& path) {
  const Framebuffer& screen = framebuffer();
  std::vector<png_byte> rgb(screen.pixels.size() * 3);
  for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
    const Rgb& colour = screen.palette[screen.pixels[i] & 0x0F];
    rgb[3 * i] = colour.red;
    rgb[3 * i + 1] = colour.green;
    rgb[3 * i + 2] = colour.blue;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = screen_width;
  image.height = screen_height;
  image.format = PNG_FORMAT_RGB;
  const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
  png_image_free(&image);
  return ok != 0;
}

}  // namespace platform::headless
