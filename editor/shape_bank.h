// The shape file's text form: 78 blocks of a count and the x, y and colour of each point in use,
// one signed decimal per line with CR LF. Reading takes any white space between the numbers.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace vexdraw {

// The whole store as the text of a shape file.
std::string bank_text();

enum class BankRead {
  loaded,        // the store now holds what the file supplied (a short file: the rest as it was)
  out_of_range,  // a count outside 0..100 or a colour outside 0..15: the store is unchanged
};

// Reads the bank from a file's bytes into a copy of the store and takes it over only when every
// count and colour read is in range. Once the bytes end or hold a non-number, nothing more is
// read.
BankRead read_bank(std::span<const std::uint8_t> file);

}  // namespace vexdraw
