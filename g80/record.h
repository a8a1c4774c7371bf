// The G-80 vector record: 4 bytes (flags and colour, length, angle bits 7..0, angle bits 9..8),
// the editor's colour table, and the computation of one record from two consecutive points.
// Shared by the editor's encoder and ROM export, and by the tools that pack whole banks.
#pragma once
#include <array>
#include <cstdint>
#include <tuple>

namespace g80 {

using Record = std::array<std::uint8_t, 4>;
constexpr std::uint16_t record_size = std::tuple_size_v<Record>;

constexpr std::uint8_t end_flag = 0x80;
constexpr std::uint8_t beam_on = 0x01;

// The encoder's circle constant. It is slightly larger than pi, and the stored angles depend on
// that: vectors up or exactly right store one unit less than their exact bearing.
constexpr double encoder_pi = 3.14159265359;

// Editor colour (palette index 0..15) to the record's colour bits 6..1.
constexpr std::array<std::uint8_t, 16> CLUT = {0x00, 0x04, 0x10, 0x14, 0x40, 0x44, 0x50, 0x54,
                                               0x2A, 0x06, 0x18, 0x1E, 0x60, 0x66, 0x74, 0x7E};

// The pixel length of the vector from P to Q as the record measures it, from the magnitudes of
// the coordinates. Its whole part plus one, modulo 256, is the record's length byte.
double vector_length(std::int16_t px, std::int16_t py, std::int16_t qx, std::int16_t qy);

// The longest whole pixel length whose length byte does not wrap to 0 or beyond.
constexpr int longest_vector = 254;

// The record of the vector from P to Q, Q having `colour` (0..15; 0 is a move). `last` sets the
// end flag. Lengths of 255 pixels or more wrap, as the hardware's 8-bit length field does.
Record compute_record(std::int16_t px, std::int16_t py, std::int16_t qx, std::int16_t qy,
                      std::int16_t colour, bool last);

}  // namespace g80
