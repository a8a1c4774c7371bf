// Scenario tests of a bank named at start-up: it is loaded as F1 would load it, and a file that
// cannot be read leaves the message, the wait for a key and an empty editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/bank_document.h"
#include "editor/globals.h"
#include "editor/main_loop.h"
#include "editor/scenario.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

class StartFile : public InTempFolder {
 protected:
  void TearDown() override { set_start_file(""); }

  // Runs `script` with `name` as the start-up bank and returns the screen it leaves.
  static std::vector<int> screen_after(const std::string& name, const Script& script,
                                       Outcome* out) {
    set_start_file(name);
    *out = run_editor(script);
    set_start_file("");
    return support::screen_pixels();
  }

  // The script of F1 with `reply`, and the key its message waits for, then a step of the
  // pointer so that the status block is painted again after the redraw.
  static Script f1(const std::string& reply, bool key_awaited) {
    Script script;
    rest(script, rest_x, rest_y, 1).extended(scan::F1).line(reply);
    if (key_awaited) script.key('x');
    return step_aside(script);
  }
  // The same pointer moves with nothing typed but the key a start-up message waits for.
  static Script at_rest(bool key_awaited) {
    Script script;
    if (key_awaited) script.key('x');
    return step_aside(script);
  }
  static Script& step_aside(Script& script) {
    rest(script, rest_x + 8, rest_y, 2);
    return rest(script, rest_x, rest_y, 2);
  }
};

TEST_F(StartFile, ScreenEqualsTheScreenAfterF1OfTheSameBank) {
  std::filesystem::copy_file(VEX_EXAMPLES "/vexfont.g80", "bank.g80");
  Outcome by_key, at_start, plain;
  const auto empty = screen_after("", at_rest(false), &plain);
  const auto after_f1 = screen_after("", f1("bank.g80", false), &by_key);
  const int points = last_vector[0];
  const auto started = screen_after("bank.g80", at_rest(false), &at_start);
  EXPECT_FALSE(at_start.exited);
  // F1's dialogue leaves its console text where the start-up message stands without it.
  EXPECT_EQ(support::without_console_rows(started, after_f1),
            support::without_console_rows(after_f1, started));
  EXPECT_NE(started, empty);  // the first shape is drawn
  EXPECT_EQ(last_vector[0], points);
  EXPECT_GT(points, 1);
  EXPECT_STREQ(filename, "File: bank.g80");
}

TEST_F(StartFile, PathLongerThanAPromptReplyIsTakenAsGiven) {
  std::filesystem::create_directories("a_folder_with_a_long_name");
  const std::string path = "a_folder_with_a_long_name/bank.g80";
  std::filesystem::copy_file(VEX_EXAMPLES "/vexfont.g80", path);
  Outcome out;
  screen_after(path, at_rest(false), &out);
  EXPECT_FALSE(out.exited);
  EXPECT_STREQ(filename, ("File: " + path).c_str());
  EXPECT_GT(last_vector[0], 1);
}

TEST_F(StartFile, UnreadableBankShowsTheMessageWaitsForAKeyAndStartsEmpty) {
  Outcome by_key, at_start;
  const auto after_f1 = screen_after("", f1("missing.g80", true), &by_key);
  const auto started = screen_after("missing.g80", at_rest(true), &at_start);
  EXPECT_FALSE(at_start.exited);
  EXPECT_NE(at_start.console.find("No file loaded!  (Error opening file.)  Hit any key.\n"),
            std::string::npos);
  EXPECT_EQ(support::without_console_rows(started, after_f1),
            support::without_console_rows(after_f1, started));
  EXPECT_STREQ(filename, "No file loaded");
  EXPECT_EQ(last_vector[0], 1);

  // Without a key the run ends at the wait: the message, and the line naming the file and the
  // reason after it, hold the program.
  screen_after("missing.g80", Script{}, &at_start);
  EXPECT_TRUE(at_start.console.ends_with(
      "No file loaded!  (Error opening file.)  Hit any key.\nmissing.g80: No such file or "
      "directory\n"))
      << at_start.console;
}

// F1 keeps its message alone; the name given at start-up is not typed, so the line after the
// message names it and what the system said of it.
TEST_F(StartFile, AStartFileThatCannotBeReadIsNamedWithTheReason) {
  std::filesystem::create_directory("folder.g80");
  const struct {
    const char* name;
    const char* lines;
  } cases[] = {
      {"missing.g80",
       "No file loaded!  (Error opening file.)  Hit any key.\nmissing.g80: No such file or "
       "directory\n"},
      {"folder.g80",
       "No file loaded!  (Error opening file.)  Hit any key.\nfolder.g80: Is a directory\n"},
  };
  for (const auto& c : cases) {
    Outcome out;
    screen_after(c.name, at_rest(true), &out);
    EXPECT_NE(out.console.find(c.lines), std::string::npos) << out.console;
    EXPECT_STREQ(filename, "No file loaded");
  }
  Outcome by_key;
  screen_after("", f1("missing.g80", true), &by_key);
  EXPECT_NE(by_key.console.find("No file loaded!  (Error opening file.)  Hit any key.\n"),
            std::string::npos);
  EXPECT_EQ(by_key.console.find("No such file"), std::string::npos) << by_key.console;
}

// A drawing named at start-up does what a dropped one does: vexsvg's shape 0 of it becomes the
// current shape of the new, unnamed bank, with vexsvg's report, as one undo step.
TEST_F(StartFile, ADrawingBecomesTheCurrentShapeOfAnUnnamedBank) {
  write_file("square.svg",
             "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n"
             "<rect width=\"10\" height=\"10\" fill=\"none\" stroke=\"white\"/>\n</svg>\n");
  Outcome out;
  screen_after("square.svg", at_rest(false), &out);
  EXPECT_FALSE(out.exited);
  EXPECT_EQ(out.console.find("not a shape bank"), std::string::npos) << out.console;
  EXPECT_NE(out.console.find("shape 0: 11 points, 2 moves, colours 15, largest error 0.0 px\n"),
            std::string::npos)
      << out.console;
  EXPECT_EQ(last_vector[0], 11);
  EXPECT_EQ(vectorlist[0][3][2], 15);
  EXPECT_STREQ(filename, "No file loaded");
  EXPECT_TRUE(bank_name().empty());
  ASSERT_FALSE(out.titles.empty());
  // Changed since start-up, and no file named: the drawing is not the bank's file.
  EXPECT_NE(out.titles.back().find("* - shape 0 - "), std::string::npos) << out.titles.back();
  EXPECT_EQ(out.titles.back().find("square"), std::string::npos) << out.titles.back();

  // One undo gives the empty shape back.
  Script undone = at_rest(false);
  rest(undone.key(platform::ctrl('z')), rest_x, rest_y, 2);
  screen_after("square.svg", undone, &out);
  EXPECT_EQ(last_vector[0], 1);
}

}  // namespace
}  // namespace vexdraw
