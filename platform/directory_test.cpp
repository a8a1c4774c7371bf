// The "*.*" listing shows ordinary files only.
#include "directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

TEST(Directory, ListsOrdinaryFilesButNoFoldersOrHiddenFiles) {
  namespace fs = std::filesystem;
  const fs::path saved = fs::current_path();
  const fs::path folder =
      fs::temp_directory_path() / ("vex_directory_test_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "SUB");
  for (const char* name : {"ROM1.BIN", "shapes.g80", ".hidden", "SUB/inner.txt"})
    std::ofstream(folder / name) << "x";
  fs::current_path(folder);
  std::vector<std::string> names = list_ordinary_files();
  fs::current_path(saved);
  fs::remove_all(folder);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ROM1.BIN", "shapes.g80"}));
}

}  // namespace
}  // namespace platform
