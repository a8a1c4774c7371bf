// The sprite table file: 4096 zero bytes, replacing what was there only on full success.
#include "viewer/sprite_file.h"

#include <sys/stat.h>

#include "tests/support/file_size_limit.h"
#include "viewer/viewer_fixture.h"

namespace vexview {
namespace {

using support::read_bytes;
using support::write_file;
using testing::Bytes;
using SpriteFileTest = testing::InTempFolder;

std::size_t files_in_folder() {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("."),
                                                std::filesystem::directory_iterator()));
}

TEST_F(SpriteFileTest, WritesFourKilobytesOfZerosOverAnExistingFile) {
  vectorlist[0] = 0x81;  // the loaded image plays no part
  write_file("table.fnt", Bytes(10000, 0x55));
  EXPECT_EQ(write_sprite_table("table.fnt"), SaveTable::saved);
  EXPECT_EQ(read_bytes("table.fnt"), Bytes(sprite_file_size, 0));
  EXPECT_EQ(files_in_folder(), 1u);
}

TEST_F(SpriteFileTest, EntriesAreLaidOutRowByRow) {
  sprites[1][2][3] = 7;   // entry 1, x 2, y 3
  sprites[64][0][0] = 9;  // entry 64 is never written
  ASSERT_EQ(write_sprite_table("table.fnt"), SaveTable::saved);
  const Bytes bytes = read_bytes("table.fnt");
  ASSERT_EQ(bytes.size(), 4096u);
  EXPECT_EQ(bytes[64 + 8 * 3 + 2], 7);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), 4095);
}

TEST_F(SpriteFileTest, NewFileGetsOrdinaryPermissions) {
  const mode_t mask = umask(022);
  ASSERT_EQ(write_sprite_table("new.fnt"), SaveTable::saved);
  umask(mask);
  struct stat info;
  ASSERT_EQ(stat("new.fnt", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(SpriteFileTest, RefusedTargetsAreLeftAlone) {
  write_file("locked.fnt", Bytes(3, 0x55));
  chmod("locked.fnt", 0444);
  std::filesystem::create_directory("folder");
  EXPECT_EQ(write_sprite_table("no_such_folder/x.fnt"), SaveTable::not_opened);
  EXPECT_EQ(write_sprite_table("folder"), SaveTable::not_opened);
  if (geteuid() != 0) {  // root may write read-only files
    EXPECT_EQ(write_sprite_table("locked.fnt"), SaveTable::not_opened);
  }
  EXPECT_EQ(read_bytes("locked.fnt"), Bytes(3, 0x55));
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
  EXPECT_EQ(files_in_folder(), 2u);
}

// A file-size limit makes the write fail after the open succeeded, as a full disk would.
TEST_F(SpriteFileTest, FailedWriteKeepsThePreviousFile) {
  write_file("table.fnt", Bytes(10, 0x55));
  SaveTable result;
  {
    faults::FileSizeLimit limit(1000);
    result = write_sprite_table("table.fnt");
  }
  EXPECT_EQ(result, SaveTable::write_failed);
  EXPECT_EQ(read_bytes("table.fnt"), Bytes(10, 0x55));
  EXPECT_EQ(files_in_folder(), 1u);
}

}  // namespace
}  // namespace vexview
