// The test-support library itself: the child process runner, the output capture and the
// temporary folder, checked with the system shell as the child.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/key_docs.h"
#include "tests/support/temp_folder.h"

namespace {

using support::ChildResult;
using support::run_child;

// Checks the helpers by their visible effects: short shell lines produce known output, exit
// statuses and files, and the tests compare what comes back. Wherever a pipe is involved, the data
// is made larger than the pipe, so that a helper which wrote or waited without draining the other
// end would hang here.
ChildResult shell(const std::string& line, const support::ChildOptions& options = {}) {
  return run_child({"/bin/sh", "-c", line}, options);
}

TEST(ChildProcess, CatchesBothStreamsAndTheExitStatus) {
  const ChildResult run = shell("printf out; printf err >&2; exit 3");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "out");
  EXPECT_EQ(run.err, "err");
  // `$$` is the shell's own process id, so the shell kills itself and leaves no exit status.
  EXPECT_EQ(shell("kill -9 $$").status, -1);                   // ended by a signal
  EXPECT_EQ(run_child({"/nonexistent/program"}).status, 127);  // never started
}

TEST(ChildProcess, ErrorsJoinTheOutputInTheOrderWritten) {
  // Were the streams caught apart, this would give "ac" and "b", and the order between them would
  // be lost.
  const ChildResult run = shell("printf a; printf b >&2; printf c", {.errors_to_output = true});
  EXPECT_EQ(run.out, "abc");
  EXPECT_EQ(run.err, "");
}

TEST(ChildProcess, StandardInputIsARegularFileOrAPipe) {
  const std::string big(300000, 'x');  // more than a pipe holds
  // wc runs only if the test of the stream's type succeeds, so status 0 and the count together
  // show both the kind of input and that all of it arrived.
  const ChildResult file = shell("test -f /dev/stdin && wc -c", {.input = big});
  EXPECT_EQ(file.status, 0);
  EXPECT_EQ(std::stoi(file.out), 300000);
  const ChildResult piped =
      shell("test -p /dev/stdin && wc -c", {.input = big, .input_through_pipe = true});
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(std::stoi(piped.out), 300000);
  // A child that reads none of its piped input still ends, and the test process goes on.
  EXPECT_EQ(shell("exit 0", {.input = big, .input_through_pipe = true}).status, 0);
}

TEST(ChildProcess, FolderOutputFileSizeLimitAndEnvironment) {
  const support::TempFolder folder(support::TempFolder::Enter::no);
  // `pwd -P` prints the path with symbolic links resolved, so the expected path is resolved too.
  EXPECT_EQ(shell("pwd -P", {.folder = folder.path()}).out,
            std::filesystem::canonical(folder.path()).string() + "\n");
  EXPECT_EQ(shell("printf made", {.stdout_path = folder / "out.txt"}).out, "");
  EXPECT_EQ(support::read_file(folder / "out.txt"), "made");
  // Four of the nine bytes fit. The status is only required not to be 0, which covers a failed
  // write as well as an end by signal.
  const ChildResult limited =
      shell("printf 123456789 > big.txt", {.folder = folder.path(), .file_size_limit = 4});
  EXPECT_NE(limited.status, 0);
  EXPECT_EQ(support::read_file(folder / "big.txt"), "1234");
  // Set in the test process first, to show that a child inherits the variable unless told
  // otherwise.
  setenv("VEX_SUPPORT_TEST", "set", 1);
  EXPECT_EQ(shell("printf \"$VEX_SUPPORT_TEST\"").out, "set");
  // `${NAME-unset}` gives "unset" only when the variable does not exist; one merely emptied would
  // print nothing.
  EXPECT_EQ(
      shell("printf \"${VEX_SUPPORT_TEST-unset}\"", {.unset_environment = {"VEX_SUPPORT_TEST"}})
          .out,
      "unset");
  unsetenv("VEX_SUPPORT_TEST");
}

TEST(CaptureOutput, CatchesWhatTheCodeWritesAndGivesItsResult) {
  const std::string big(300000, 'y');  // more than a pipe holds
  const ChildResult run = support::capture_output([&] {
    std::printf("%s", big.c_str());
    std::fprintf(stderr, "err");
    return 5;
  });
  EXPECT_EQ(run.status, 5);
  EXPECT_EQ(run.out, big);
  EXPECT_EQ(run.err, "err");
}

TEST(TempFolder, IsEnteredOnRequestAndRemovedWithItsFiles) {
  const std::filesystem::path before = std::filesystem::current_path();
  // The paths are kept outside the block because they are checked after both folders are gone.
  std::string entered, kept;
  {
    const support::TempFolder folder;
    entered = folder.path();
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(entered));
    // Written as "b" before "a", so the listing below shows the sorting; the bare names land in
    // the folder because it is the current one.
    support::write_file("b", support::Bytes{1, 2});
    support::write_file("a", "text");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(support::read_bytes(folder / "b"), (support::Bytes{1, 2}));
    // A second folder that is not entered must leave the current folder alone.
    const support::TempFolder other(support::TempFolder::Enter::no);
    kept = other.path();
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(entered));
  }
  EXPECT_EQ(std::filesystem::current_path(), before);
  EXPECT_FALSE(std::filesystem::exists(entered));
  EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(KeyDocs, TakesTheLinesBetweenTheMarkers) {
  const std::string text = "a\n<!-- b -->\none\ntwo\n<!-- e -->\nz\n";
  EXPECT_EQ(support::marked_lines(text, "<!-- b -->", "<!-- e -->"), "one\ntwo\n");
  EXPECT_EQ(support::marked_lines("<!-- b -->\n<!-- e -->\n", "<!-- b -->", "<!-- e -->"), "");
  EXPECT_EQ(support::marked_lines(text, "<!-- b -->", "<!-- f -->"), std::nullopt);
  EXPECT_EQ(support::marked_lines(text, "<!-- c -->", "<!-- e -->"), std::nullopt);
}

}  // namespace
