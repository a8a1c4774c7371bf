// What the light layer shows: alone as RGB pixels, and composed over a screen of palette indices
// (the 640x480 screen, or any picture of indices) at the layer's scale. The screen is only read:
// what a program reads back of its screen never holds the beam's light.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "beam/light_layer.h"
#include "g80/colours.h"

namespace beam {

// The shown level (0..255) of a pixel channel's light: clamped to the saturation, and black
// under one level.
constexpr std::uint8_t shown_level(std::uint16_t light) {
  return static_cast<std::uint8_t>((light < saturation_units ? light : saturation_units) >> 4);
}

// The layer alone: width x height RGB pixels, 3 bytes each, rows top to bottom.
std::vector<std::uint8_t> shown(const Layer& layer);

// The screen's pixels (`screen_width` x `screen_height` indices into `palette`), each made
// layer.scale pixels each way, plus the layer's shown light, each channel clamped to 255, into
// `rgb` (the layer's size, 3 bytes a pixel). The layer must be the screen's size times its scale.
void compose(std::span<const std::uint8_t> screen, int screen_width, int screen_height,
             const std::array<g80::Rgb, 256>& palette, const Layer& layer,
             std::span<std::uint8_t> rgb);

// compose, then fade(layer, persistence), in one pass over the layer: the present of a frame
// that leaves the light for the next refresh to add to (beam::deposit, without a fade of its
// own). The same pixels as the two steps, for half the layer's memory traffic.
void compose_and_fade(std::span<const std::uint8_t> screen, int screen_width, int screen_height,
                      const std::array<g80::Rgb, 256>& palette, Layer& layer, double persistence,
                      std::span<std::uint8_t> rgb);

}  // namespace beam
