// The saving rule on every kind of target: what a save writes, what it keeps (the old file on any
// failure, links, modes, devices and FIFOs) and that it leaves nothing behind.
#include "files/save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>

#include "files/temporaries.h"
#include "tests/support/attributes.h"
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

// A file written in place cannot be kept once it is emptied: the result says so and how much
// the file holds; a replaced file is kept and says that.
TEST(Save, FailedWriteInPlaceSaysWhatIsLeft) {
  TempFolder folder;
  write_file("a.bin", "old contents");
  ASSERT_EQ(link("a.bin", "b.bin"), 0);
  write_file("plain.bin", "old contents");
  const std::string large(5000, 'n');
  SaveResult in_place, replaced;
  {
    faults::FileSizeLimit limit(100);
    in_place = files::save("a.bin", large, Specials::refuse);
    replaced = files::save("plain.bin", large, Specials::refuse);
  }
  EXPECT_EQ(in_place.outcome, not_written);
  EXPECT_TRUE(in_place.old_content_lost);
  EXPECT_EQ(in_place.size, 100u);
  EXPECT_EQ(read_file("b.bin"), large.substr(0, 100));
  EXPECT_EQ(files::what_is_kept(in_place), "its old content is lost: the file holds 100 bytes");
  // The whole message, broken after its "; " where it would be wider than a console.
  EXPECT_EQ(files::write_failure("a.bin", in_place),
            "writing a.bin failed (File too large); its old content is lost: the file holds 100 "
            "bytes");
  EXPECT_EQ(files::write_failure("a.bin", in_place, 80),
            "writing a.bin failed (File too large);\nits old content is lost: the file holds 100 "
            "bytes");
  EXPECT_EQ(files::write_failure("plain.bin", replaced, 80),
            "writing plain.bin failed (File too large); the file was not changed");
  EXPECT_EQ(replaced.outcome, not_written);
  EXPECT_FALSE(replaced.old_content_lost);
  EXPECT_EQ(files::what_is_kept(replaced), "the file was not changed");
  EXPECT_EQ(read_file("plain.bin"), "old contents");
}

// A device written through cannot be kept as it was: what reached it is gone, and the result
// says how much of the output that was, not that the file was not changed.
TEST(Save, FailedWriteThroughADeviceSaysWhatReachedIt) {
  TempFolder folder;
  ASSERT_EQ(symlink("/dev/full", "full.bin"), 0);
  const SaveResult result = files::save("full.bin", std::string(300, 'n'), Specials::write_through);
  EXPECT_EQ(result.outcome, not_written);
  EXPECT_EQ(result.error, ENOSPC);
  EXPECT_TRUE(result.written_through);
  EXPECT_FALSE(result.old_content_lost);
  EXPECT_EQ(files::what_is_kept(result), "it is not a plain file: 0 of the 300 bytes reached it");
  EXPECT_EQ(files::what_is_kept(files::save("/dev/full", "n", Specials::write_through)),
            "it is not a plain file: 0 of the 1 byte reached it");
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

// An ordinary user may write another user's file but not give a new one away, and in a sticky
// folder may not rename over it: such a file is written in place and keeps its owner, as
// `cat > file` would.
TEST(Save, AnotherUsersFileIsWrittenInPlaceAndKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "making another user's file needs root";
  TempFolder folder;
  chmod(".", 0755);
  for (const mode_t folder_mode : {0777, 01777}) {
    SCOPED_TRACE(folder_mode);
    fs::remove_all("shared");
    fs::create_directory("shared");
    chmod("shared", folder_mode);
    write_file("shared/theirs.g80", "old");
    chmod("shared/theirs.g80", 0666);
    const ino_t inode = status_of("shared/theirs.g80").st_ino;
    EXPECT_EQ(as_nobody([] { return files::save("shared/theirs.g80", "new", Specials::refuse); }),
              saved);
    const struct stat info = status_of("shared/theirs.g80");
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_gid, 0u);
    EXPECT_EQ(info.st_ino, inode);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
    EXPECT_EQ(read_file("shared/theirs.g80"), "new");
    EXPECT_EQ(folder_entries("shared"), std::vector<std::string>{"theirs.g80"});
  }
}

// The new file takes the old one's extended attributes and access control list, and none of
// the folder's default list that the old file did not have.
TEST(Save, ExtendedAttributesAndAccessListsAreKept) {
  TempFolder folder;
  write_file("noted.g80", "old");
  chmod("noted.g80", 0644);
  ASSERT_TRUE(support::set_attribute("noted.g80", "user.note", "drawn by hand"));
  ASSERT_TRUE(support::set_attribute("noted.g80", support::access_list_attribute,
                                     support::access_list_granting(65534, 0644)));
  const auto attributes = support::attributes_of("noted.g80");
  const mode_t mode = status_of("noted.g80").st_mode;
  ASSERT_EQ(files::save("noted.g80", "new", Specials::refuse).outcome, saved);
  EXPECT_EQ(support::attributes_of("noted.g80"), attributes);
  EXPECT_EQ(status_of("noted.g80").st_mode, mode);
  EXPECT_EQ(read_file("noted.g80"), "new");

  fs::create_directory("listed");
  write_file("listed/plain.g80", "old");
  chmod("listed/plain.g80", 0640);
  ASSERT_TRUE(support::set_attribute("listed", "system.posix_acl_default",
                                     support::access_list_granting(65534, 0755)));
  ASSERT_EQ(files::save("listed/plain.g80", "new", Specials::refuse).outcome, saved);
  EXPECT_TRUE(support::attributes_of("listed/plain.g80").empty());
  EXPECT_EQ(status_of("listed/plain.g80").st_mode & 07777, 0640u);
  EXPECT_EQ(folder_entries("listed"), std::vector<std::string>{"plain.g80"});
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

namespace {

// A file as a save's temporary leaves it: marked, and no longer locked once closed.
void write_marked(const char* name, const std::string& contents) {
  write_file(name, contents);
  const int fd = open(name, O_RDONLY | O_CLOEXEC);
  files::hold_temporary(fd);
  close(fd);
}

// Temporaries that no save holds, left by killed saves, are removed by the next save into their
// folder; one that a running save holds (its lock), one changed just now, and names that are not
// of our form stay, though each carries a save's mark.
TEST(Save, LeftoverTemporariesThatNoSaveHoldsAreRemoved) {
  TempFolder folder;
  const char* const left_over[] = {".vex-abc123", ".vex-0zz9qa"};
  const char* const kept[] = {".vex-held01", ".vex-recent", ".vex-ABC123", ".vex-abc1234",
                              ".vex-abc12",  "vex-abc123",  "bank.g80"};
  for (const char* name : left_over) write_marked(name, "killed");
  for (const char* name : kept) write_marked(name, "kept");
  fs::create_directory(".vex-dir000");
  const struct timespec hour_ago[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  for (const std::string& name : folder_entries("."))
    if (name != ".vex-recent") {
      ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), hour_ago, 0), 0);
    }
  const int held = open(".vex-held01", O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  ASSERT_EQ(files::save("bank.g80", "new", Specials::refuse).outcome, saved);
  close(held);
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  expected.push_back(".vex-dir000");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder_entries("."), expected);
  EXPECT_EQ(read_file("bank.g80"), "new");
}

}  // namespace
