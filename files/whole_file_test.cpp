// The reading rule: bounded reads, and names that are not plain files refused without blocking.
#include "files/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

using files::Kinds;
using files::WholeFile;
using support::TempFolder;
using support::write_file;

std::string text_of(const WholeFile& file) { return {file.bytes.begin(), file.bytes.end()}; }

TEST(ReadWhole, ReadsUpToTheLimitAndSaysWhenThereIsMore) {
  TempFolder folder;
  write_file("five", "12345");
  write_file("empty", "");
  const struct {
    const char* name;
    std::size_t limit;
    const char* bytes;
    bool longer;
  } cases[] = {{"five", 5, "12345", false},
               {"five", 6, "12345", false},
               {"five", 4, "1234", true},
               {"five", 0, "", true},
               {"empty", 0, "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " limit " + std::to_string(c.limit));
    const WholeFile file = files::read_whole(c.name, c.limit, Kinds::plain_only);
    ASSERT_TRUE(file.read());
    EXPECT_EQ(text_of(file), c.bytes);
    EXPECT_EQ(file.longer, c.longer);
  }
}

TEST(ReadWhole, AnEndlessDeviceIsCutAtTheLimit) {
  const WholeFile file = files::read_whole("/dev/zero", 100000, Kinds::any);
  ASSERT_TRUE(file.read());
  EXPECT_EQ(file.bytes, std::vector<std::uint8_t>(100000, 0));
  EXPECT_TRUE(file.longer);
}

// A FIFO without a writer would block a plain open for ever; the window programs' reader refuses
// it at once, as it refuses a device and a folder.
TEST(ReadWhole, WindowProgramsRefuseWhatIsNotAPlainFile) {
  TempFolder folder;
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  std::filesystem::create_directory("folder");
  const struct {
    const char* name;
    Kinds kinds;
    int error;
  } refused[] = {{"pipe", Kinds::plain_only, EINVAL},
                 {"/dev/zero", Kinds::plain_only, EINVAL},
                 {"folder", Kinds::plain_only, EISDIR},
                 {"folder", Kinds::any, EISDIR},
                 {"missing", Kinds::any, ENOENT}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    const WholeFile file = files::read_whole(r.name, 10, r.kinds);
    EXPECT_EQ(file.outcome, WholeFile::Outcome::not_opened);
    EXPECT_EQ(file.error, r.error);
  }
}

// The console programs read a FIFO as `cat` does: whatever its writer wrote before it went away,
// even when the writer is done before the reader has looked at what the name is.
TEST(ReadWhole, ConsoleProgramsReadAFifoToItsWritersEnd) {
  TempFolder folder;
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    std::thread writer([] {
      const int fd = ::open("pipe", O_WRONLY);  // waits for the reader's open
      ASSERT_GE(fd, 0);
      EXPECT_EQ(::write(fd, "abc", 3), 3);
      ::close(fd);
    });
    const WholeFile file = files::read_whole("pipe", 10, Kinds::any);
    writer.join();
    ASSERT_TRUE(file.read());
    EXPECT_EQ(text_of(file), "abc");
  }
}

}  // namespace
