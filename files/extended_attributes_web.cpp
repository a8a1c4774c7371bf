// Extended attributes in the browser: its file system keeps none, so there is nothing to carry,
// and no attribute can be set or read.
#include "files/extended_attributes.h"

#include <cerrno>

namespace files {

bool copy_extended_attributes(const std::string&, int, const std::string&) { return true; }

bool set_attribute(int, const std::string&, const std::string&) {
  errno = ENOTSUP;
  return false;
}

bool attribute_of(int, const std::string&, std::string&) { return false; }

void remove_attribute(int, const std::string&) {}

}  // namespace files
