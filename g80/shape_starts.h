// Where shapes begin in a ROM image: the image is a run of 4-byte G-80 records lying at a ROM
// address, and each record whose end flag is set is followed by the start of the next shape.
// vexprobe lists these starts; vexsheet draws the shapes found there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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

// The starts of the shapes of an image whose first byte lies at address 0, as vexprobe lists
// them: 0, then the start after each flagged record that lies inside the image.
inline std::vector<std::size_t> shape_start_list(std::span<const std::uint8_t> image) {
  std::vector<std::size_t> starts{0};
  for_each_shape_start(image, 0, [&](std::uint16_t start) {
    if (start != 0 && start < image.size()) starts.push_back(start);
  });
  return starts;
}

}  // namespace g80
