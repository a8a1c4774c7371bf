// The phosphor's light as a layer of its own: a picture of `scale` pixels per screen pixel each
// way (1x: 640x480 for the screen, 2x: 1280x960), three channels a pixel, into which strokes
// deposit light and which fades by the persistence at each refresh. It holds light only; what it
// shows, alone or over a screen, is beam/beam_output.h's.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "beam/beam_path.h"
#include "beam/beam_settings.h"

namespace beam {

// Light is kept in units of 1/4080 of the saturation, so that a shown level (0..255) is the light
// over 16, clamped: light under 16 units shows black. It is kept up to 65535 units, 16 times the
// saturation, which is as far as it is told apart from the saturation while it fades.
constexpr int saturation_units = 255 * 16;
constexpr int most_units = 65535;

struct Layer {
  int width, height;  // pixels
  int scale;          // pixels per screen pixel, each way
  // The screen position (in screen pixels) of the layer's top-left corner: a band of a taller
  // picture starts lower.
  double origin_x = 0, origin_y = 0;
  std::vector<std::uint16_t> light;  // red, green, blue of each pixel, rows top to bottom

  Layer(int width, int height, int scale = 1);
  std::uint16_t at(int x, int y, int channel) const {
    return light[(static_cast<std::size_t>(y) * width + x) * 3 + channel];
  }
  void clear();
};

// Adds the light of every lit stroke of `strokes` (in screen pixels) to `layer`.
void deposit(Layer& layer, std::span<const Stroke> strokes, const Settings& settings);

// Every pixel's light times `persistence` (0 <= p < 1), rounded down: times fade_factor(p) over
// 65536.
void fade(Layer& layer, double persistence);
std::uint16_t fade_factor(double persistence);

// One refresh: the previous light faded by the settings' persistence, then the new deposit.
void refresh(Layer& layer, std::span<const Stroke> strokes, const Settings& settings);

}  // namespace beam
