// Saving never destroys the file it replaces: failed opens, writes and replacements leave the
// old file as it was and no new file behind.
#include "safe_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "file_size_limit.h"
#include "test_folder.h"

namespace vexdraw {
namespace {

using testing::folder_entries;
using testing::read_file;
using testing::TestFolder;
using testing::write_file;

// Takes saves through success, failure and abandonment, then checks both the target's contents and
// the folder's listing, so that a temporary file left behind fails the test as surely as a damaged
// target. Each test works in its own TestFolder with relative names and writes only after
// begin_save has succeeded, because the writers need the open stream in the SaveFile.
void write_lines(SaveFile& save, int lines) {
  for (int i = 0; i < lines; ++i) save_text(save, "%d\r\n", i);
}

TEST(SafeSave, ReplacesTheOldFileAndLeavesNothingElse) {
  TestFolder folder;
  write_file("bank.g80", "old contents");
  SaveFile save;
  ASSERT_TRUE(begin_save(save, "bank.g80"));
  save_text(save, "%d\r\n", 42);
  // The stream is binary, so this byte arrives alone, without a carriage return: five bytes in
  // all.
  save_byte(save, 0x0A);
  ASSERT_TRUE(end_save(save));
  EXPECT_EQ(read_file("bank.g80"), "42\r\n\n");
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"bank.g80"});
}

TEST(SafeSave, NewFileGetsTheUsualMode) {
  TestFolder folder;
  // A fixed mask makes the expected mode independent of the caller's: 0666 & ~022 = 0644.
  const mode_t mask = umask(022);
  SaveFile save;
  ASSERT_TRUE(begin_save(save, "x.bin"));
  ASSERT_TRUE(end_save(save));
  umask(mask);
  struct stat info {};
  ASSERT_EQ(stat("x.bin", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(SafeSave, ReplacementKeepsTheOldFilesMode) {
  TestFolder folder;
  write_file("private.g80", "old");
  chmod("private.g80", 0600);
  SaveFile save;
  ASSERT_TRUE(begin_save(save, "private.g80"));
  ASSERT_TRUE(end_save(save));
  struct stat info {};
  ASSERT_EQ(stat("private.g80", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SafeSave, OpenFailureCreatesNothing) {
  TestFolder folder;
  SaveFile save;
  // The temporary file goes into the target's folder, so a missing folder already fails at its
  // creation.
  EXPECT_FALSE(begin_save(save, "no-such-folder/bank.g80"));
  EXPECT_TRUE(folder_entries(".").empty());
}

TEST(SafeSave, WriteFailureKeepsTheOldFile) {
  TestFolder folder;
  write_file("bank.g80", "old contents");
  SaveFile save;
  ASSERT_TRUE(begin_save(save, "bank.g80"));
  {
    faults::FileSizeLimit limit(100);
    write_lines(save, 2000);  // far more than the 100 bytes allowed
    // Buffered text may reach the disk only at the flush in close_save, so end_save has to run
    // while the limit still holds. A failure in either place clears `ok`.
    EXPECT_FALSE(end_save(save));
  }
  EXPECT_EQ(read_file("bank.g80"), "old contents");
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"bank.g80"});
}

TEST(SafeSave, FailedReplacementKeepsTheTargetAndRemovesTheNewFile) {
  TestFolder folder;
  // A directory under the target's name lets the writes and the close succeed; only the rename in
  // commit_save fails, as a file cannot replace a directory.
  std::filesystem::create_directory("shapes.g80");
  write_file("shapes.g80/inside", "kept");
  SaveFile save;
  ASSERT_TRUE(begin_save(save, "shapes.g80"));
  write_lines(save, 3);
  EXPECT_FALSE(end_save(save));
  EXPECT_EQ(read_file("shapes.g80/inside"), "kept");
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"shapes.g80"});
}

TEST(SafeSave, AbandonedSaveKeepsTheTargetOpenOrClosed) {
  // close_save sets `file` to null, which tells abandon_save not to close it a second time; both
  // passes must still remove the temporary file.
  for (const bool closed : {false, true}) {
    TestFolder folder;
    write_file("bank.g80", "old contents");
    SaveFile save;
    ASSERT_TRUE(begin_save(save, "bank.g80"));
    write_lines(save, 3);
    if (closed) {
      ASSERT_TRUE(close_save(save));
    }
    abandon_save(save);
    EXPECT_EQ(read_file("bank.g80"), "old contents") << closed;
    EXPECT_EQ(folder_entries("."), std::vector<std::string>{"bank.g80"}) << closed;
  }
}

TEST(SafeSave, ClosedSaveReplacesTheTargetOnlyWhenCommitted) {
  TestFolder folder;
  write_file("bank.g80", "old contents");
  SaveFile save;
  ASSERT_TRUE(begin_save(save, "bank.g80"));
  save_text(save, "new");
  ASSERT_TRUE(close_save(save));
  // Until the commit the new text exists only in the temporary file.
  EXPECT_EQ(read_file("bank.g80"), "old contents");
  ASSERT_TRUE(commit_save(save));
  EXPECT_EQ(read_file("bank.g80"), "new");
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"bank.g80"});
}

}  // namespace
}  // namespace vexdraw
