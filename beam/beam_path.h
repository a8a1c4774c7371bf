// The beam's path through a shape's records: one stroke per vector record, as the record drawing
// rule chains them, and the time the beam takes over each in the model.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "beam/beam_settings.h"

namespace beam {

// One vector record's sweep, from pixel (x0, y0) to pixel (x1, y1) of the screen (or of any
// picture drawn at the screen's pixel size): lit in the hardware's colour of `colour` (a 6-bit
// colour code) when `lit`, otherwise a move of the beam that deposits nothing.
struct Stroke {
  double x0, y0, x1, y1;
  bool lit;
  std::uint8_t colour;
};

// The strokes of the records of `bytes` (4 bytes each) from pen position (x, y), at rotation 0
// and zoom 1, up to and including the first record with the end flag or the last whole record.
// A record that is not a vector moves nothing and gets no stroke.
std::vector<Stroke> record_strokes(std::span<const std::uint8_t> bytes, int x, int y);

// The microseconds of the sweep alone: the length over the speed in the steady mode, the record
// time in the fixed mode.
double sweep_time(const Stroke& stroke, const Settings& settings);

// The whole time of the record: its sweep and the settle time at each end, lit or not.
double draw_time(const Stroke& stroke, const Settings& settings);

}  // namespace beam
