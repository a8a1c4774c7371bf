// The store's bank as a shape file's text, written and read by the text form of g80/bank_text.h.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "g80/bank_text.h"

namespace vexdraw {

using g80::BankRead;

// The whole store as the text of a shape file.
std::string bank_text();

// Reads the bank from a file's bytes over the store, which changes only when the result is
// `loaded` (g80::read_bank).
BankRead read_bank(std::span<const std::uint8_t> file);

}  // namespace vexdraw
