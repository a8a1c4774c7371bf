// The beam picture of a shape or of a record list on the screen: one refresh into a light layer
// of the 640x480 screen at a stated scale (1x: 640x480 pixels, 2x: 1280x960), which
// beam/beam_output.h shows alone or composes over the screen.
#pragma once
#include <cstdint>
#include <span>

#include "beam/beam_settings.h"
#include "beam/light_layer.h"
#include "g80/bank.h"

namespace beam {

constexpr int screen_width = 640, screen_height = 480;

// An unlit layer of the screen at `scale`.
Layer screen_layer(int scale);

// The records of `bytes` from pen position (x, y), as beam::record_strokes walks them.
Layer record_picture(std::span<const std::uint8_t> bytes, int x, int y, const Settings& settings,
                     int scale);

// Shape `shape` of `bank` from its point 0, through the records its ROM export writes.
Layer shape_picture(const g80::Bank& bank, int shape, const Settings& settings, int scale);

}  // namespace beam
