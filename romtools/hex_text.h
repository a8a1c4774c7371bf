// Upper-case hexadecimal digits from tables, for the listings' "%.2X" fields: two digits per
// byte, and at least two for a 16-bit value, more when the value needs them.
#pragma once
#include <array>
#include <cstdint>

namespace romtools {

constexpr char hex_digit[] = "0123456789ABCDEF";

constexpr std::array<std::array<char, 2>, 256> hex_pair = [] {
  std::array<std::array<char, 2>, 256> pairs{};
  for (int value = 0; value < 256; ++value)
    pairs[value] = {hex_digit[value >> 4], hex_digit[value & 15]};
  return pairs;
}();

// The byte as two digits; returns the position after them.
inline char* put_hex_byte(char* at, std::uint8_t value) {
  at[0] = hex_pair[value][0];
  at[1] = hex_pair[value][1];
  return at + 2;
}

// The value as printf's "%.2X" gives it: two, three or four digits.
inline char* put_hex_word(char* at, std::uint16_t value) {
  if (value > 0xFFF) *at++ = hex_digit[value >> 12];
  if (value > 0xFF) *at++ = hex_digit[(value >> 8) & 15];
  return put_hex_byte(at, static_cast<std::uint8_t>(value));
}

}  // namespace romtools
