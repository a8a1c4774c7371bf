// Scenario tests of a file named at start-up: it is loaded and drawn as F1 would load it, and a
// file that cannot be read leaves the message, the wait for a key and an empty viewer.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "viewer/viewer_scenario.h"

namespace vexview {
namespace {

using namespace testing;

class StartFile : public Scenario {
 protected:
  void TearDown() override { set_start_file(""); }

  // Runs `steps` with `name` as the start-up file and returns the screen it leaves.
  static std::vector<int> screen_after(const char* name, const Steps& steps, Outcome* out) {
    set_start_file(name);
    *out = run(steps);
    set_start_file("");
    return support::screen_pixels();
  }
};

TEST_F(StartFile, ScreenEqualsTheScreenAfterF1OfTheSameFile) {
  write_file("rom.bin", counting(300));
  Outcome by_key, at_start, plain;
  const auto empty = screen_after("", Steps{}, &plain);
  const auto after_f1 = screen_after("", Steps{}.load("rom.bin"), &by_key);
  const auto started = screen_after("rom.bin", Steps{}, &at_start);
  EXPECT_FALSE(at_start.exited);
  EXPECT_EQ(trace_lines(at_start.console), trace_lines(by_key.console));
  if (settings::text_mode_directory) {
    EXPECT_EQ(started, after_f1);
  } else {
    // The walk's trace lines land at the console's cursor, which the dialogue of F1 has moved
    // down: the text rows that hold console text are left out of the comparison.
    ASSERT_FALSE(trace_lines(at_start.console).empty());
    EXPECT_EQ(support::without_console_rows(started, after_f1),
              support::without_console_rows(after_f1, started));
  }
  EXPECT_STREQ(filename, "File: rom.bin");
  EXPECT_EQ(address, 0);
  EXPECT_NE(started, empty);  // the first shape and the file's name are drawn
}

TEST_F(StartFile, PathLongerThanAPromptReplyIsTakenAsGiven) {
  std::filesystem::create_directories("a_folder_with_a_long_name");
  const char* path = "a_folder_with_a_long_name/rom.bin";
  write_file(path, Bytes(40, 0x55));
  Outcome out;
  screen_after(path, Steps{}, &out);
  EXPECT_FALSE(out.exited);
  EXPECT_EQ(vectorlist[39], 0x55);
  EXPECT_EQ(out.console.find("No file loaded!"), std::string::npos);
}

TEST_F(StartFile, UnreadableFileShowsTheMessageWaitsForAKeyAndStartsEmpty) {
  Outcome out, by_key;
  const auto after_f1 = screen_after("", Steps{}.load("missing.bin").key('x'), &by_key);
  const auto started = screen_after("missing.bin", Steps{}.key('x'), &out);
  EXPECT_FALSE(out.exited);
  EXPECT_EQ(support::without_console_rows(started, after_f1),
            support::without_console_rows(after_f1, started));
  EXPECT_NE(out.console.find("No file loaded!  (Error opening file.)  Hit any key.\n"),
            std::string::npos);
  EXPECT_STREQ(filename, "No file loaded");
  EXPECT_EQ(vectorlist[0], 0);

  // Without a key the run ends at the wait: the message, and the line naming the file and the
  // reason after it, hold the program.
  screen_after("missing.bin", Steps{}, &out);
  EXPECT_TRUE(out.console.ends_with(
      "No file loaded!  (Error opening file.)  Hit any key.\nmissing.bin: No such file or "
      "directory\n"))
      << out.console;
}

// The name given at start-up is not typed in the window: the line after the message names it
// and what the system said of it. F1 keeps its message alone.
TEST_F(StartFile, AStartFileThatCannotBeReadIsNamedWithTheReason) {
  std::filesystem::create_directory("folder.bin");
  const struct {
    const char* name;
    const char* lines;
  } cases[] = {
      {"missing.bin",
       "No file loaded!  (Error opening file.)  Hit any key.\nmissing.bin: No such file or "
       "directory\n"},
      {"folder.bin",
       "No file loaded!  (Error opening file.)  Hit any key.\nfolder.bin: Is a directory\n"},
  };
  for (const auto& c : cases) {
    Outcome out;
    screen_after(c.name, Steps{}.key('x'), &out);
    EXPECT_NE(out.console.find(c.lines), std::string::npos) << out.console;
    EXPECT_STREQ(filename, "No file loaded");
  }
  Outcome by_key;
  screen_after("", Steps{}.load("missing.bin").key('x'), &by_key);
  EXPECT_NE(by_key.console.find("No file loaded!  (Error opening file.)  Hit any key.\n"),
            std::string::npos);
  EXPECT_EQ(by_key.console.find("No such file"), std::string::npos) << by_key.console;
}

}  // namespace
}  // namespace vexview
