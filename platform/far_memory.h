// 16-bit segment:offset addresses for data handed to the emulated driver (a pointer shape for
// service 9). A small table of our own maps each registered block to a made-up segment.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

struct FarAddress {
  std::uint16_t segment, offset;
};

FarAddress far_address(const void* data, std::size_t bytes);
// The registered block holding `bytes` bytes at segment:offset, or nullptr.
const void* resolve_far(std::uint16_t segment, std::uint16_t offset, std::size_t bytes);

}  // namespace platform
