// Segment:offset addresses resolve back to the memory they name, and to nothing else.
#include "platform/far_memory.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/platform_state.h"

namespace platform {
namespace {

// Registers two static arrays, then resolves their addresses with sizes that fit, a size that runs
// over and segments that belong to neither block. The reset comes first so that blocks registered
// elsewhere in the process play no part.
TEST(FarMemory, AddressesResolveToTheirBlockWithinItsSize) {
  reset_far_memory();
  static const std::uint16_t shape[32] = {1, 2, 3};
  static const char other[10] = "abc";
  const FarAddress a = far_address(shape, sizeof shape);
  const FarAddress b = far_address(other, sizeof other);
  EXPECT_NE(a.segment, b.segment);
  EXPECT_EQ(resolve_far(a.segment, a.offset, sizeof shape), shape);
  // Two bytes into a block of 10 leave 8, so one byte more must fail.
  EXPECT_EQ(resolve_far(b.segment, b.offset + 2, 8), other + 2);
  EXPECT_EQ(resolve_far(b.segment, b.offset + 2, 9), nullptr) << "past the block's end";
  EXPECT_EQ(resolve_far(0, 0, 1), nullptr);
  EXPECT_EQ(resolve_far(static_cast<std::uint16_t>(b.segment + 1), 0, 1), nullptr);
  const FarAddress again = far_address(shape, sizeof shape);
  EXPECT_EQ(again.segment, a.segment);
  EXPECT_EQ(again.offset, a.offset);
}

}  // namespace
}  // namespace platform
