// The record drawing rule: how one G-80 record moves the beam, as the hardware chains records.
// Used by the editor's preview and rebuild and by the ROM viewer; the caller applies the motion
// with linerel or moverel (or its own drawing) and stops after a record that ends the shape.
#pragma once
#include <cstdint>

namespace g80 {

// The drawing rule's circle constant: 3.14, so a full turn of 1024 units is 6.28 radians.
constexpr double rule_pi = 3.14;

struct Motion {
  bool skipped;   // angle high byte of 4 or more: not a vector, no motion, end flag not honoured
  bool beam_on;   // bit 0: draw a line, otherwise move
  bool ends;      // bit 7: the shape ends after this record
  double theta;   // radians
  double dx, dy;  // unrounded step; screen y grows downward
  int step_x() const { return static_cast<int>(dx); }  // truncated toward zero
  int step_y() const { return static_cast<int>(dy); }
};

// One record b0..b3. The angle is b3 * 256 + (b2 + angle_offset) as a 16-bit integer; `pi` is
// rule_pi for the rule proper, encoder_pi for the editor's rebuild and the older viewer.
// With skip_invalid false every record moves the beam, whatever its high byte.
Motion record_motion(const std::uint8_t* record, std::int16_t angle_offset, float zoom,
                     double pi = rule_pi, bool skip_invalid = true);

}  // namespace g80
