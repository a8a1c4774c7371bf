// The first column of a key list is 15 characters wide; " / " separates the keys it names.
#include "tests/support/key_list.h"

#include <algorithm>
#include <string_view>

namespace support {

namespace {

// Cuts the first column off each line, splits it into key names and gathers them beside the full
// text, so a test can look up a key by its exact name.
constexpr std::size_t key_column = 15;

void add_keys_named(std::string_view text, std::vector<std::string>& keys) {
  std::string column(text.substr(0, std::min(key_column, text.size())));
  while (!column.empty() && column.back() == ' ') column.pop_back();
  // "F3 / F4" gives "F3" with the slash found at 2, then "F4" from 5. An empty column still adds
  // one empty name.
  for (std::size_t from = 0; from <= column.size();) {
    const std::size_t slash = column.find(" / ", from);
    keys.push_back(column.substr(from, slash == std::string::npos ? slash : slash - from));
    if (slash == std::string::npos) break;
    from = slash + 3;
  }
}

}  // namespace

bool KeyList::names(const std::string& key) const {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

KeyList read_key_list(std::span<const platform::OverlayLine> lines) {
  KeyList list;
  for (const platform::OverlayLine& line : lines) {
    add_keys_named(line.text, list.keys);
    list.text += std::string(line.text) + "\n";
  }
  return list;
}

}  // namespace support
