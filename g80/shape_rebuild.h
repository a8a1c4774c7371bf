// The editor's rebuild of a shape from its records (`trans`): point 0 at the start point, each
// further point one truncated step of its record on, the steps turned by a rotation. The at-sign
// key rebuilds a copy of shape 0 this way, and a spin makes each of its frames so.
#pragma once
#include <cstdint>
#include <vector>

#include "g80/bank.h"

namespace g80 {

// Where the rebuild puts point k + 1 after record k, and how the record draws to it.
struct RebuildStep {
  std::int16_t x, y;  // the point, each coordinate kept to 16 bits as the editor keeps it
  int step_x, step_y;
  bool skipped;  // the record is not a vector: the point moves, nothing is drawn
  bool beam_on;
};

// The steps of `count` records of 4 bytes from the start point, turned by `rotation` angle
// units (1024 to the turn) at `zoom`, with the encoder's circle constant.
std::vector<RebuildStep> rebuild_steps(const std::uint8_t* records, int count,
                                       std::int16_t rotation, float zoom);

// Shape `target` of `bank` made what the at-sign key makes of shape `source`: its count and its
// points copied (those past the count left as they were), its positions the rebuild of its records
// (encoded at `scale`, the build's encoder scale) turned by `rotation`. `target` may be `source`.
void turned_copy(Bank& bank, int source, int target, std::int16_t rotation, float zoom,
                 double scale);

}  // namespace g80
