// Listing of the current folder for the pattern "*.*": ordinary files only (no folders, no
// hidden files), in the order the file system returns them.
#pragma once
#include <string>
#include <vector>

namespace platform {

std::vector<std::string> list_ordinary_files();

}  // namespace platform
