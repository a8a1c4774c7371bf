// Reading a program's '?' key list the way a user does: the keys each line's first column names
// ("F3 / F4" names F3 and F4), and the whole text.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/text_overlay.h"

namespace support {

struct KeyList {
  std::vector<std::string> keys;  // every key or action named in a first column
  std::string text;               // every line, each ended by '\n'
  bool names(const std::string& key) const;
  bool says(const std::string& words) const { return text.find(words) != std::string::npos; }
};

KeyList read_key_list(std::span<const platform::OverlayLine> lines);

}  // namespace support
