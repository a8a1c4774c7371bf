// Whole-file helpers of the tests: write and read a file in one call, list a folder, make bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace support {

using Bytes = std::vector<std::uint8_t>;

// The whole content of a file (empty when it cannot be read).
std::string read_file(const std::string& name);
Bytes read_bytes(const std::string& name);
// Creates or replaces a file with exactly `content`.
void write_file(const std::string& name, const std::string& content);
void write_file(const std::string& name, const Bytes& content);
// The names in a folder, sorted.
std::vector<std::string> folder_entries(const std::string& folder);

// The characters of a text as bytes.
Bytes as_bytes(const std::string& text);

}  // namespace support
