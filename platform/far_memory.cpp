// Made-up 16-bit segment:offset addresses for blocks of our memory: each registered block gets a
// segment of its own, at offset 0, from a small fixed table.
#include "platform/far_memory.h"

#include <array>

#include "platform/platform_state.h"

namespace platform {
namespace {

constexpr std::uint16_t first_segment = 0x1000;
constexpr std::size_t largest_block = 0x10000;  // what one segment can span

struct Block {
  const void* data;
  std::size_t bytes;
};

std::array<Block, 64> blocks{};
std::size_t block_count = 0;

std::uint16_t segment_of(std::size_t index) {
  return static_cast<std::uint16_t>(first_segment + index);
}

}  // namespace

// Segment 0 is never handed out; a block too large, or a full table, gets 0000:0000, which
// resolves to nothing.
FarAddress far_address(const void* data, std::size_t bytes) {
  if (bytes > largest_block) return {0, 0};
  for (std::size_t i = 0; i < block_count; ++i) {
    if (blocks[i].data == data) {
      if (bytes > blocks[i].bytes) blocks[i].bytes = bytes;
      return {segment_of(i), 0};
    }
  }
  if (block_count == blocks.size()) return {0, 0};
  blocks[block_count] = {data, bytes};
  return {segment_of(block_count++), 0};
}

const void* resolve_far(std::uint16_t segment, std::uint16_t offset, std::size_t bytes) {
  if (segment < first_segment) return nullptr;
  const std::size_t index = segment - first_segment;
  if (index >= block_count) return nullptr;
  const Block& block = blocks[index];
  if (offset > block.bytes || bytes > block.bytes - offset) return nullptr;
  return static_cast<const unsigned char*>(block.data) + offset;
}

void reset_far_memory() { block_count = 0; }

}  // namespace platform
