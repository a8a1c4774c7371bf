// Two names of one command that denote one file, however they are spelled.
#include "files/same_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

// Sets up plain, hard-linked and symbolically linked names, then runs a table of pairs through
// same_file. Existing pairs are settled by device and inode, missing pairs by normalised path, and
// a mixed pair is never the same. new.bin must stay uncreated, or the links to it would no longer
// dangle.
TEST(SameFile, ByInodeWhenTheFileExistsAndByPathWhenItDoesNot) {
  support::TempFolder folder;
  support::write_file("a.bin", "a");
  support::write_file("other.bin", "o");
  ASSERT_EQ(link("a.bin", "hard.bin"), 0);
  std::filesystem::create_symlink("a.bin", "soft.bin");
  std::filesystem::create_directory("sub");
  // Dangling links: a save through one creates the name it leads to.
  std::filesystem::create_symlink("new.bin", "dangling.bin");
  // Counts from the link's own folder: sub/up.bin resolves to sub/../new.bin, which normalises to
  // new.bin.
  std::filesystem::create_symlink("../new.bin", "sub/up.bin");
  // Takes two hops, chain.bin to dangling.bin to new.bin, so following one link is not enough.
  std::filesystem::create_symlink("dangling.bin", "chain.bin");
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
      {"dangling.bin", "new.bin", true},
      {"dangling.bin", "./new.bin", true},
      {"sub/up.bin", "new.bin", true},
      {"chain.bin", "new.bin", true},
      {"chain.bin", "sub/up.bin", true},
      {"dangling.bin", "sub/new.bin", false},
      {"dangling.bin", "a.bin", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    EXPECT_EQ(files::same_file(c.a, c.b), c.same);
    // The answer must not depend on the order of the names.
    EXPECT_EQ(files::same_file(c.b, c.a), c.same);
  }
}

}  // namespace
