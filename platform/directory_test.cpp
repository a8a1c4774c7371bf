// The "*.*" listing shows ordinary files only.
#include "platform/directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

TEST(Directory, ListsOrdinaryFilesButNoFoldersOrHiddenFiles) {
  std::vector<std::string> names;
  {
    const support::TempFolder folder;  // the current folder while it lives
    std::filesystem::create_directories("SUB");
    for (const char* name : {"ROM1.BIN", "shapes.g80", ".hidden", "SUB/inner.txt"})
      support::write_file(name, "x");
    names = list_ordinary_files();
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ROM1.BIN", "shapes.g80"}));
}

}  // namespace
}  // namespace platform
