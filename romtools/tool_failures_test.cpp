// How the file-reading tools end when something fails: a file that cannot be opened, no file
// name at all, a read error part-way through a file, and an output that cannot be written.
// None of them may end like a normal run.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include "files/byte_reader.h"
#include "romtools/vexhex.h"
#include "romtools/vexlist.h"
#include "romtools/vexprobe.h"
#include "tests/support/tool_test.h"

namespace {

// The same words as romtools::open_error, spelled out again: a change of wording there has to be
// made here too.
constexpr char open_error[] = "Error opening file... Exiting.\n";
// The answers come from the test's input and are not echoed, so the prompts stand on one line and
// whatever the tool prints next follows directly.
constexpr char probe_dialogue[] =
    "G-80 Sprite scanner-- \t\nEnter file name: Enter start address: ";

// `program` is what run() starts, `name` is how the tool calls itself in its messages, and
// `banner` is the output before the file name.
struct ArgumentTool {
  const char* program;
  const char* name;
  const char* banner;
};

// vexprobe is not here because it takes its file name and address from standard input; the tests
// run it separately.
const ArgumentTool argument_tools[] = {
    {VEXHEX, "vexhex", "G-80 Sprite Reader-- \t"},
    {VEXLIST, "vexlist", "G-80 Sprite ASCIItizer-- \t"},
};

using ToolFailureTest = ToolTest;

TEST_F(ToolFailureTest, MissingFileEndsWithTheOpenError) {
  for (const ArgumentTool& tool : argument_tools) {
    const ToolResult result = run(tool.program, {"missing.bin"});
    EXPECT_EQ(result.status, 1) << tool.program;
    // The banner with the file name is printed before the file is opened, so it stands ahead of
    // the open error.
    EXPECT_EQ(result.out, std::string(tool.banner) + "missing.bin\n" + open_error) << tool.program;
    EXPECT_EQ(result.err, std::string(tool.name) + ": missing.bin: No such file or directory\n");
  }
  const ToolResult result = run(VEXPROBE, {}, "missing.bin 0\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, std::string(probe_dialogue) + open_error);
  EXPECT_EQ(result.err, "vexprobe: missing.bin: No such file or directory\n");
}

TEST_F(ToolFailureTest, NoArgumentPrintsTheUsageAndFails) {
  for (const ArgumentTool& tool : argument_tools) {
    const ToolResult result = run(tool.program, {});
    EXPECT_EQ(result.status, 1) << tool.program;
    EXPECT_EQ(result.out, "") << tool.program;
    EXPECT_TRUE(result.err.starts_with("Usage: " + std::string(tool.name) + " FILE\n"))
        << result.err;
  }
}

// A directory can be opened for reading, but the first read fails with EISDIR. That takes the
// tools past the open error and into the read error with no byte delivered.
TEST_F(ToolFailureTest, UnreadableFileEndsWithAReadError) {
  std::filesystem::create_directory(folder / "folder");
  for (const ArgumentTool& tool : argument_tools) {
    const ToolResult result = run(tool.program, {"folder"});
    EXPECT_EQ(result.status, 1) << tool.program;
    // Only the banner's own line end is expected: end_listing adds the final one only when every
    // read succeeded.
    EXPECT_EQ(result.out, std::string(tool.banner) + "folder\n") << tool.program;
    EXPECT_EQ(result.err, std::string(tool.name) + ": folder: Is a directory\n") << tool.program;
  }
  const ToolResult result = run(VEXPROBE, {}, "folder 0\n");
  EXPECT_EQ(result.status, 1);
  // The scan prints 0x00 before any hit, so it is there even when nothing could be read.
  EXPECT_EQ(result.out, std::string(probe_dialogue) + "0x00");
  EXPECT_EQ(result.err, "vexprobe: folder: Is a directory\n");
}

// Every write to /dev/full fails with ENOSPC, whose text end_output puts in its message. vexmap
// reads no file, so it is tested only here.
TEST_F(ToolFailureTest, FullOutputEndsWithAWriteError) {
  const std::string name = fixture("image.bin", Bytes(64, 0x80));
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    std::string input;
  } runs[] = {
      {VEXHEX, {name}, ""}, {VEXLIST, {name}, ""}, {VEXPROBE, {}, name + " 0\n"}, {VEXMAP, {}, ""}};
  for (const auto& tool : runs) {
    const ToolResult result = run(tool.program, tool.arguments, tool.input, "/dev/full");
    EXPECT_EQ(result.status, 1) << tool.program;
    EXPECT_EQ(result.err, "Error writing output (No space left on device)... Exiting.\n")
        << tool.program;
  }
}

// A read source that hands out the first `readable` bytes of the file, then fails.
std::size_t readable;

// Stands in for ::read through files::read_call. Failing with -1 matters: a return of 0 would look
// like the normal end of the file.
ssize_t read_then_fail(int fd, void* buffer, std::size_t count) {
  if (readable == 0) {
    errno = EIO;
    return -1;
  }
  const ssize_t got = ::read(fd, buffer, std::min(count, readable));
  // A failed read returns -1, which as a size would be a huge number, so only bytes really
  // delivered are counted.
  if (got > 0) readable -= static_cast<std::size_t>(got);
  return got;
}

// The tools run inside the test process here, because the replaced read_call is a variable of this
// process and would not reach a program started separately.
class MidFileReadErrorTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    name = (folder / fixture("image.bin", Bytes(40, 0x80))).string();
    // Half of the 40 bytes, and a multiple of neither 16 nor 8, so both listings break off inside
    // a row. It is set anew for each test, as reading uses it up.
    readable = 20;
    files::read_call = read_then_fail;
  }
  // read_call outlives the test, so without this later tests in the process would read through the
  // failing source.
  void TearDown() override {
    files::read_call = ::read;
    ToolTest::TearDown();
  }

  // Runs `tool` in this process on the image, as `program` would be run.
  ToolResult run_on_image(int (*tool)(int, char**), const char* program) {
    char* argv[] = {const_cast<char*>(program), name.data(), nullptr};
    return capture([&] { return tool(2, argv); });
  }

  // The tool's run ended with the read error after writing `out`.
  void expect_stopped(const ToolResult& result, const char* program, const std::string& out) const {
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, out);
    EXPECT_EQ(result.err, std::string(program) + ": " + name + ": Input/output error\n");
  }

  std::string name;
};

// 20 bytes make one row of 16 and 4 bytes of the next. The text ends with the space after the last
// byte, with no line end.
TEST_F(MidFileReadErrorTest, DumpStopsAfterTheBytesRead) {
  expect_stopped(run_on_image(vexhex::run, "vexhex"), "vexhex",
                 "G-80 Sprite Reader-- \t" + name +
                     "\n"
                     "\n0x00: 80 80 80 80 80 80 80 80 80 80 80 80 80 80 80 80 "
                     "\n0x10: 80 80 80 80 ");
}

// Rows of 8 here, so 20 bytes give two full rows and one of 4.
TEST_F(MidFileReadErrorTest, ListingStopsAfterTheBytesRead) {
  expect_stopped(run_on_image(vexlist::run, "vexlist"), "vexlist",
                 "G-80 Sprite ASCIItizer-- \t" + name +
                     "\n"
                     "\n\t.db\th'80, h'80, h'80, h'80, h'80, h'80, h'80, h'80, "
                     "\n\t.db\th'80, h'80, h'80, h'80, h'80, h'80, h'80, h'80, "
                     "\n\t.db\th'80, h'80, h'80, h'80, ");
}

TEST_F(MidFileReadErrorTest, ScanStopsAfterTheBytesRead) {
  // Strictly less, to leave room for the terminating zero; a failed ASSERT leaves the test before
  // anything is copied.
  ASSERT_LT(name.size(), sizeof vexprobe::filename);
  std::copy(name.begin(), name.end() + 1, vexprobe::filename);
  vexprobe::address = 0;
  // Every byte is 80, so each address divisible by 4 is a hit and is listed as the address after
  // its four bytes: hits at 0, 4, 8, C and 10 print 04 to 14, after the opening 0x00.
  expect_stopped(capture(vexprobe::probe), "vexprobe", "0x00\n0x04\n0x08\n0x0C\n0x10\n0x14");
}

}  // namespace
