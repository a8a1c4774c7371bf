// Whole-file helpers of the tests.
#include "tests/support/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace support {

// Moves whole files between disk and memory in binary mode, so no line ending is translated; the
// byte versions share the text versions' reading.
std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes read_bytes(const std::string& name) { return as_bytes(read_file(name)); }

void write_file(const std::string& name, const std::string& content) {
  std::ofstream(name, std::ios::binary) << content;
}

void write_file(const std::string& name, const Bytes& content) {
  // The length comes from size(), so zero bytes are written too. The temporary stream closes the
  // file when the statement ends, so a read straight afterwards sees it all.
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(content.data()),
             static_cast<std::streamsize>(content.size()));
}

std::vector<std::string> folder_entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory iterator gives its entries in no set order.
  std::sort(names.begin(), names.end());
  return names;
}

Bytes as_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace support
