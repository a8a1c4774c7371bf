// Pictures of the screen as RGB PNGs: the framebuffer's colour indices through its palette, and
// the picture a window presents, with the light layer composed over it.
#include <png.h>

#include <cstring>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/headless/headless.h"
#include "platform/light_layer.h"

namespace platform::headless {

namespace {

bool write_rgb(const std::string& path, const std::vector<png_byte>& rgb, int width, int height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
  png_image_free(&image);
  return ok != 0;
}

}  // namespace

std::vector<std::uint8_t> composed_picture(int scale) {
  if (scale < 1 || scale > most_light_scale) return {};
  const LightLayer* shown = light_layer();
  if (shown != nullptr && shown->scale != scale) return {};
  LightLayer unlit;
  if (shown == nullptr) {
    unlit.scale = scale;
    unlit.rgb.assign(std::size_t(unlit.width()) * unlit.height() * 3, 0);
    shown = &unlit;
  }
  const Framebuffer& screen = framebuffer();
  std::vector<std::uint8_t> rgb(shown->rgb.size());
  compose_light(screen.pixels.data(), screen.palette, *shown, PixelOrder::rgb_bytes, rgb.data());
  return rgb;
}

bool write_composed_png(const std::string& path, int scale) {
  const std::vector<std::uint8_t> rgb = composed_picture(scale);
  if (rgb.empty()) return false;
  return write_rgb(path, rgb, screen_width * scale, screen_height * scale);
}

bool write_png(const std::string& path) {
  const Framebuffer& screen = framebuffer();
  std::vector<png_byte> rgb(screen.pixels.size() * 3);
  for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
    const Rgb& colour = screen.palette[screen.pixels[i] & 0x0F];
    rgb[3 * i] = colour.red;
    rgb[3 * i + 1] = colour.green;
    rgb[3 * i + 2] = colour.blue;
  }
  return write_rgb(path, rgb, screen_width, screen_height);
}

}  // namespace platform::headless
