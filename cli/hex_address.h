// A hexadecimal address given on a command line, and a comma-separated list of them.
#pragma once
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

// Addresses of up to 8 digits each (as read_hex reads them) separated by commas, in order;
// nothing when any of them is not one.
inline std::optional<std::vector<std::uint32_t>> read_hex_list(std::string_view list) {
  std::vector<std::uint32_t> values;
  while (true) {
    const std::size_t comma = list.find(',');
    std::uint32_t value;
    if (!read_hex(list.substr(0, comma), 8, value)) return std::nullopt;
    values.push_back(value);
    if (comma == std::string_view::npos) return values;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace cli
