// Where shapes begin in a ROM image: the image is a run of 4-byte G-80 records lying at a ROM
// address, and each record whose end flag is set is followed by the start of the next shape.
// vexprobe lists these starts; vexsheet draws the shapes found there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "g80/record.h"

namespace g80 {

// Calls found(start) with the 16-bit address after each flagged record among `bytes`, the first
// of which lies at ROM address `first`. Records begin at the addresses that are multiples of 4.
template <class Found>
void for_each_shape_start(std::span<const std::uint8_t> bytes, std::uint16_t first, Found found) {
  for (std::size_t i = (record_size - first % record_size) % record_size; i < bytes.size();
       i += record_size) {
    if (decode_flags(bytes[i]).end) found(static_cast<std::uint16_t>(first + i + record_size));
  }
}

}  // namespace g80
