// A temporary working folder per test.
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <stdexcept>

#include "tests/support/files.h"

namespace support {

// Makes a uniquely named folder, enters it on request, and undoes both at the end; mkdtemp writes
// the final name into `pattern` itself.
TempFolder::TempFolder(Enter enter) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vextest.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  if (enter == Enter::yes) {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Steps out before the removal, so the process is not left in a deleted folder. The error codes
  // keep the destructor from throwing.
  if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::names() const { return folder_entries(path_); }

}  // namespace support
