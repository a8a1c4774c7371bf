// The saving rule on every kind of target: what a save writes, what it keeps (the old file on any
// failure, links, modes, devices and FIFOs) and that it leaves nothing behind.
#include "files/save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "tests/support/file_size_limit.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

using files::SaveResult;
using files::Specials;
using support::folder_entries;
using support::read_file;
using support::TempFolder;
using support::write_file;
namespace fs = std::filesystem;

constexpr auto saved = SaveResult::Outcome::saved;
constexpr auto not_opened = SaveResult::Outcome::not_opened;
constexpr auto not_written = SaveResult::Outcome::not_written;

struct stat status_of(const char* name) {
  struct stat info {};
  EXPECT_EQ(lstat(name, &info), 0) << name;
  return info;
}

// Runs `save` in a child process as the user nobody (root ignores folder permissions, so a
// refusing folder shows only to an ordinary user); its exit status is the outcome.
SaveResult::Outcome as_nobody(const std::function<SaveResult()>& save) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
    _exit(static_cast<int>(save().outcome));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return static_cast<SaveResult::Outcome>(WEXITSTATUS(status));
}

TEST(Save, NewAndReplacedFilesLeaveNothingElse) {
  TempFolder folder;
  const mode_t mask = umask(022);
  EXPECT_EQ(files::save("new.bin", "first", Specials::refuse).outcome, saved);
  umask(mask);
  EXPECT_EQ(status_of("new.bin").st_mode & 07777, 0644u);
  EXPECT_EQ(files::save("new.bin", "second", Specials::refuse).outcome, saved);
  EXPECT_EQ(read_file("new.bin"), "second");
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"new.bin"});
}

TEST(Save, ReplacementKeepsModeOwnerAndGroup) {
  TempFolder folder;
  write_file("private.g80", "old");
  chmod("private.g80", 0600);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown("private.g80", 65534, 65534), 0);
  }
  ASSERT_EQ(files::save("private.g80", "new", Specials::refuse).outcome, saved);
  const struct stat info = status_of("private.g80");
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  if (root) {
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
  }
  EXPECT_EQ(read_file("private.g80"), "new");
}

TEST(Save, SymbolicLinkStaysALinkAndItsTargetIsSaved) {
  TempFolder folder;
  fs::create_directory("real");
  write_file("real/bank.g80", "old");
  fs::create_symlink("real/bank.g80", "link.g80");
  fs::create_symlink("missing.g80", "dangling.g80");
  ASSERT_EQ(files::save("link.g80", "new", Specials::refuse).outcome, saved);
  EXPECT_TRUE(S_ISLNK(status_of("link.g80").st_mode));
  EXPECT_EQ(read_file("real/bank.g80"), "new");
  EXPECT_EQ(folder_entries("real"), std::vector<std::string>{"bank.g80"});
  // A dangling link names the file to make, as opening it for writing would.
  ASSERT_EQ(files::save("dangling.g80", "made", Specials::refuse).outcome, saved);
  EXPECT_TRUE(S_ISLNK(status_of("dangling.g80").st_mode));
  EXPECT_EQ(read_file("missing.g80"), "made");
}

TEST(Save, HardLinkedFileIsWrittenInPlace) {
  TempFolder folder;
  write_file("a.bin", "old contents");
  ASSERT_EQ(link("a.bin", "b.bin"), 0);
  const ino_t inode = status_of("a.bin").st_ino;
  ASSERT_EQ(files::save("a.bin", "new", Specials::refuse).outcome, saved);
  EXPECT_EQ(status_of("a.bin").st_ino, inode);
  EXPECT_EQ(read_file("b.bin"), "new");
  EXPECT_EQ(status_of("b.bin").st_nlink, 2u);
}

TEST(Save, DevicesAndFifosAreRefusedOrWrittenThrough) {
  TempFolder folder;
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  const SaveResult refused = files::save("pipe", "x", Specials::refuse);
  EXPECT_EQ(refused.outcome, not_opened);
  EXPECT_EQ(files::save("/dev/null", "x", Specials::refuse).outcome, not_opened);
  EXPECT_TRUE(S_ISFIFO(status_of("pipe").st_mode));
  EXPECT_TRUE(S_ISCHR(status_of("/dev/null").st_mode));

  EXPECT_EQ(files::save("/dev/null", "x", Specials::write_through).outcome, saved);
  std::string heard;
  std::thread reader([&heard] { heard = read_file("pipe"); });
  EXPECT_EQ(files::save("pipe", "through the pipe", Specials::write_through).outcome, saved);
  reader.join();
  EXPECT_EQ(heard, "through the pipe");
  EXPECT_TRUE(S_ISFIFO(status_of("pipe").st_mode));
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"pipe"});
}

TEST(Save, FailuresBeforeWritingCreateNothing) {
  TempFolder folder;
  fs::create_directory("shapes.g80");
  const struct {
    const char* name;
    int error;
  } refused[] = {
      {"no-such-folder/bank.g80", ENOENT}, {"shapes.g80", EISDIR}, {"gone/", EISDIR}, {"", ENOENT}};
  for (const auto& target : refused) {
    SCOPED_TRACE(target.name);
    const SaveResult result = files::save(target.name, "x", Specials::write_through);
    EXPECT_EQ(result.outcome, not_opened);
    EXPECT_EQ(result.error, target.error);
  }
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"shapes.g80"});
  EXPECT_TRUE(folder_entries("shapes.g80").empty());
}

TEST(Save, WriteFailureKeepsTheOldFile) {
  TempFolder folder;
  write_file("bank.g80", "old contents");
  const std::string large(5000, 'n');
  {
    faults::FileSizeLimit limit(100);
    const SaveResult result = files::save("bank.g80", large, Specials::refuse);
    EXPECT_EQ(result.outcome, not_written);
    EXPECT_EQ(result.error, EFBIG);
  }
  EXPECT_EQ(read_file("bank.g80"), "old contents");
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"bank.g80"});
}

TEST(Save, LongestNameSaves) {
  TempFolder folder;
  const std::string name(255, 'n');
  write_file(name, "old");
  ASSERT_EQ(files::save(name, "new", Specials::refuse).outcome, saved);
  EXPECT_EQ(read_file(name), "new");
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{name});
}

// A folder that refuses new files while the file in it is writable: the file is written in
// place; a file that is not writable there is refused and kept.
TEST(Save, FolderRefusingNewFilesWritesAWritableFileInPlace) {
  TempFolder folder;
  fs::create_directory("locked");
  write_file("locked/open.g80", "old");
  write_file("locked/closed.g80", "kept");
  chmod("locked/open.g80", 0666);
  chmod("locked/closed.g80", 0444);
  chmod("locked", 0555);
  chmod(".", 0755);
  EXPECT_EQ(as_nobody([] { return files::save("locked/open.g80", "new", Specials::refuse); }),
            saved);
  EXPECT_EQ(as_nobody([] { return files::save("locked/closed.g80", "new", Specials::refuse); }),
            not_opened);
  EXPECT_EQ(as_nobody([] { return files::save("locked/fresh.g80", "new", Specials::refuse); }),
            not_opened);
  chmod("locked", 0755);
  EXPECT_EQ(read_file("locked/open.g80"), "new");
  EXPECT_EQ(read_file("locked/closed.g80"), "kept");
  EXPECT_EQ(folder_entries("locked"), (std::vector<std::string>{"closed.g80", "open.g80"}));
}

TEST(Save, StagedFileReplacesTheOldOneOnlyWhenCommitted) {
  TempFolder folder;
  write_file("bank.g80", "old contents");
  const std::string text = "new";
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  {
    files::Save dropped("bank.g80", Specials::refuse);
    ASSERT_EQ(dropped.stage(bytes).outcome, saved);
  }
  EXPECT_EQ(read_file("bank.g80"), "old contents");
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"bank.g80"});
  files::Save kept("bank.g80", Specials::refuse);
  ASSERT_EQ(kept.stage(bytes).outcome, saved);
  EXPECT_EQ(read_file("bank.g80"), "old contents");
  ASSERT_EQ(kept.commit().outcome, saved);
  EXPECT_EQ(read_file("bank.g80"), "new");
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"bank.g80"});
}

// A save killed while it writes leaves the old file and no temporary file.
TEST(Save, KilledSaveLeavesNothingBehind) {
  TempFolder folder;
  write_file("bank.g80", "old contents");
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const std::string text(100000, 'k');
    files::Save save("bank.g80", Specials::refuse);
    save.stage({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(read_file("bank.g80"), "old contents");
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"bank.g80"});
}

}  // namespace
