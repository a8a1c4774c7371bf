// Two names of one command that denote one file, however they are spelled.
#include "files/same_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(SameFile, ByInodeWhenTheFileExistsAndByPathWhenItDoesNot) {
  support::TempFolder folder;
  support::write_file("a.bin", "a");
  support::write_file("other.bin", "o");
  ASSERT_EQ(link("a.bin", "hard.bin"), 0);
  std::filesystem::create_symlink("a.bin", "soft.bin");
  std::filesystem::create_directory("sub");
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"a.bin", "a.bin", true},
      {"a.bin", "./a.bin", true},
      {"a.bin", "hard.bin", true},
      {"a.bin", "soft.bin", true},
      {"a.bin", "other.bin", false},
      {"new.bin", "./new.bin", true},
      {"new.bin", "sub/../new.bin", true},
      {"new.bin", "sub/new.bin", false},
      {"a.bin", "new.bin", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    EXPECT_EQ(files::same_file(c.a, c.b), c.same);
    EXPECT_EQ(files::same_file(c.b, c.a), c.same);
  }
}

}  // namespace
