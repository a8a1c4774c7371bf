// The ending test of drawing names.
#include "files/drawing_name.h"

#include <algorithm>
#include <cctype>

namespace files {

namespace {

// Compares a path's last four characters with this ending, which must stay lower case because only
// the path's side is lowered.
constexpr std::string_view drawing_ending = ".svg";

}  // namespace

bool is_drawing_name(std::string_view path) {
  // Keeps the subtraction below from wrapping.
  if (path.size() < drawing_ending.size()) return false;
  const std::string_view ending = path.substr(path.size() - drawing_ending.size());
  return std::equal(ending.begin(), ending.end(), drawing_ending.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace files
