// A picture of light shown over the screen: a layer of its own, (640 * scale) x (480 * scale)
// RGB pixels, that the presenting backends add to the screen's colours when they present it, at
// the layer's scale (the window's pixels at 2x: 1280x960). The framebuffer never holds it, so what
// a program reads back of its screen (getpixel, getimage, the headless screenshots of the screen)
// never sees it. A set layer stays shown at every present until it is set again or cleared.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"

namespace platform {

struct LightLayer {
  int scale = 1;                  // layer pixels per screen pixel, each way (1 to 4)
  std::vector<std::uint8_t> rgb;  // red, green, blue of each pixel, rows top to bottom
  int width() const { return screen_width * scale; }
  int height() const { return screen_height * scale; }
};

constexpr int most_light_scale = 4;

// Shows `layer` from the next present on; a layer whose size is not the screen's times a scale
// of 1 to most_light_scale is refused (false, and the shown layer is kept). Marks the screen
// changed, so that the next poll point presents it.
bool set_light_layer(LightLayer layer);
void clear_light_layer();
// The layer shown, or nullptr when none is.
const LightLayer* light_layer();

// The screen's colour indices `indices` (screen_width x screen_height) through `palette`, each
// made layer.scale pixels each way, plus the layer's light, each channel clamped to 255: into
// `out`, layer.width() x layer.height() pixels laid out as `order` says: native 32-bit ARGB
// words, RGBA bytes (4 a pixel) or RGB bytes (3 a pixel).
enum class PixelOrder { argb32, rgba_bytes, rgb_bytes };
// Rows of `out` lie `pitch` bytes apart (0: one after the other).
void compose_light(const std::uint8_t* indices, const std::array<Rgb, 16>& palette,
                   const LightLayer& layer, PixelOrder order, std::uint8_t* out,
                   std::size_t pitch = 0);

}  // namespace platform
