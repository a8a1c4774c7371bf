// A hexadecimal address given on a command line.
#pragma once
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cli {

// One to `most_digits` hexadecimal digits, with or without 0x, and nothing else.
inline bool read_hex(std::string_view text, std::size_t most_digits, std::uint32_t& value) {
  if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
  if (text.empty() || text.size() > most_digits) return false;
  value = 0;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isxdigit(u)) return false;
    value = value * 16 +
            static_cast<std::uint32_t>(std::isdigit(u) ? c - '0' : std::tolower(u) - 'a' + 10);
  }
  return true;
}

}  // namespace cli
