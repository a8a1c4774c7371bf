// Test fixture: each viewer test runs in a fresh temporary folder that is its current directory
// (tests/support/scenario_script.h), with the viewer's state at its start values.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "tests/support/files.h"
#include "tests/support/scenario_script.h"
#include "viewer/state.h"

namespace vexview::testing {

using support::Bytes;

class InTempFolder : public support::InTempFolder {
 protected:
  void SetUp() override { reset_state(); }

  // n bytes that are never 0 (byte k is k % 251 + 1), so loaded bytes stand out from zeros.
  static Bytes counting(std::size_t n) {
    Bytes bytes(n);
    for (std::size_t k = 0; k < n; ++k) bytes[k] = static_cast<std::uint8_t>(k % 251 + 1);
    return bytes;
  }
  static void put(int at, const Bytes& bytes) {
    for (std::size_t k = 0; k < bytes.size(); ++k) vectorlist[at + k] = bytes[k];
  }
};

}  // namespace vexview::testing
