// The G-80 vector record: 4 bytes (flags and colour, length, angle bits 7..0, angle bits 9..8),
// the decoding of its fields, and the computation of one record from two consecutive points.
// Shared by the editor's encoder and ROM export, by the tools that pack whole banks and by
// every reader of records.
#pragma once
#include <array>
#include <cstdint>
#include <tuple>

#include "g80/colours.h"

namespace g80 {

using Record = std::array<std::uint8_t, 4>;
constexpr std::uint16_t record_size = std::tuple_size_v<Record>;

constexpr std::uint8_t end_flag = 0x80;
constexpr std::uint8_t beam_on = 0x01;

// The encoder's circle constant. It is slightly larger than pi, and the stored angles depend on
// that: vectors up or exactly right store one unit less than their exact bearing.
constexpr double encoder_pi = 3.14159265359;

// An angle high byte of this or more makes a record that is not a vector: readers skip it.
constexpr std::uint8_t first_invalid_high = 4;

// The fields of a record's first byte. Readers that look at that byte alone (the census, the
// search for shape starts) decode only it, so a record cut by an image's end is still read.
struct RecordFlags {
  bool end;             // bit 7: the shape ends after this record
  std::uint8_t colour;  // bits 6..1: the colour code, 0..63
  bool beam;            // bit 0: the vector is drawn
};

constexpr RecordFlags decode_flags(std::uint8_t flags) {
  return {(flags & end_flag) != 0, static_cast<std::uint8_t>((flags >> 1) & 0x3F),
          (flags & beam_on) != 0};
}

// The fields of a whole record, as every reader takes them.
struct RecordFields : RecordFlags {
  std::uint8_t length;  // byte 1
  std::uint16_t angle;  // byte 3 * 256 + byte 2; 0..1023 for a vector
  bool vector;          // byte 3 below first_invalid_high
};

constexpr RecordFields decode_record(const std::uint8_t* record) {
  return {decode_flags(record[0]), record[1],
          static_cast<std::uint16_t>(record[3] * 256 + record[2]), record[3] < first_invalid_high};
}

// The pixel length of the vector from P to Q as the record measures it, from the magnitudes of
// the coordinates. Its whole part plus one, modulo 256, is the record's length byte.
double vector_length(std::int16_t px, std::int16_t py, std::int16_t qx, std::int16_t qy);

// The longest whole pixel length whose length byte does not wrap to 0 or beyond.
constexpr int longest_vector = 254;

// The record of a vector whose differences of magnitudes (|P.x| - |Q.x|, |P.y| - |Q.y|) are
// `adj` and `opp`: everything of a record that depends on the two points depends on these.
Record record_of_differences(int adj, int opp, std::int16_t colour, bool last);

// The record of the vector from P to Q, Q having `colour` (0..15; 0 is a move). `last` sets the
// end flag. Lengths of 255 pixels or more wrap, as the hardware's 8-bit length field does.
Record compute_record(std::int16_t px, std::int16_t py, std::int16_t qx, std::int16_t qy,
                      std::int16_t colour, bool last);

}  // namespace g80
