// The "*.*" listing of the current folder: ordinary files only, no folders and no hidden
// (dot) files, in the order the file system returns them.
#include "platform/directory.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::vector<std::string> list_ordinary_files() {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    std::error_code kind_error;
    if (name.starts_with('.') || !it->is_regular_file(kind_error)) continue;
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace platform
