// Extended attributes in the browser: its file system keeps none, so there is nothing to carry.
#include "files/extended_attributes.h"

namespace files {

bool copy_extended_attributes(const std::string&, int) { return true; }

}  // namespace files
