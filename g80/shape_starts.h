// Where shapes begin in a ROM image: the image is a run of 4-byte G-80 records lying at a ROM
// address, and each record whose end flag is set is followed by the start of the next shape.
// vexprobe lists these starts; vexsheet draws the shapes found there; vexrip takes them, past
// the padding that may lie at a start.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "g80/record.h"

namespace g80 {

// The offset of the first record among bytes whose first lies at ROM address `first`: records
// begin at the addresses that are multiples of 4.
constexpr std::size_t first_record_offset(std::uint16_t first) {
  return (record_size - first % record_size) % record_size;
}

// All bits set when the record that begins with `byte` ends its shape, none otherwise: a mask to
// compute with, for scans that must not branch on the flag (on arbitrary bytes it is a coin toss
// that a processor's branch prediction loses half the time). The flag is the top bit.
static_assert(end_flag == 0x80);
constexpr std::ptrdiff_t end_mask(std::uint8_t byte) {
  return static_cast<std::ptrdiff_t>(static_cast<std::int8_t>(byte)) >> 7;
}

// Calls found(start) with the 16-bit address after each flagged record among `bytes`, the first
// of which lies at ROM address `first`. Records begin at the addresses that are multiples of 4.
template <class Found>
void for_each_shape_start(std::span<const std::uint8_t> bytes, std::uint16_t first, Found found) {
  for (std::size_t i = first_record_offset(first); i < bytes.size(); i += record_size) {
    if (decode_flags(bytes[i]).end) found(static_cast<std::uint16_t>(first + i + record_size));
  }
}

// The starts of the shapes of an image whose first byte lies at address 0, as vexprobe lists
// them: 0, then the start after each flagged record that lies inside the image.
inline std::vector<std::size_t> shape_start_list(std::span<const std::uint8_t> image) {
  std::vector<std::size_t> starts{0};
  for_each_shape_start(image, 0, [&](std::uint16_t start) {
    if (start != 0 && start < image.size()) starts.push_back(start);
  });
  return starts;
}

// A record of padding, as images are filled between and after their shapes: four bytes 00 (a
// move of length 0, which no walk ends) or four bytes FF (not a vector, whose end flag no walk
// honours either).
inline bool padding_record(const std::uint8_t* r) {
  return (r[0] == 0x00 || r[0] == 0xFF) && r[1] == r[0] && r[2] == r[0] && r[3] == r[0];
}

// The offset after the run of padding records that begins at `start` (`start` itself when its
// record is none), at most where the image has no whole record left.
inline std::size_t after_padding(std::span<const std::uint8_t> image, std::size_t start) {
  while (start + record_size <= image.size() && padding_record(image.data() + start))
    start += record_size;
  return start;
}

}  // namespace g80
