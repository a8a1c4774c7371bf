// Scenario tests of the window's requests: a close quits at once with an unchanged bank and asks
// about a changed one (y saves and quits, n quits, Esc goes on; a failed save stays), a close
// during a dialogue is asked about once the dialogue is over, and a dropped file loads as F1
// loads it, after the same question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/bank_document.h"
#include "editor/globals.h"
#include "editor/main_loop.h"
#include "editor/scenario.h"
#include "editor/shape_bank.h"
#include "platform/keyboard.h"
#include "tests/support/file_size_limit.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

constexpr int escape = 27;
const std::string question = "\nSave changes to bank.g80? (y/n/Esc)";
const std::string unnamed_question = "\nSave changes to the unnamed bank? (y/n/Esc)";

// Each test starts the editor with a copy of the example bank loaded from bank.g80.
class WindowRequests : public InTempFolder {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(VEX_EXAMPLES "/vexfont.g80", "bank.g80");
    std::filesystem::copy_file(VEX_EXAMPLES "/vexfont.g80", "second.g80");
    original = read_file("bank.g80");
    set_start_file("bank.g80");
  }
  void TearDown() override { set_start_file(""); }

  // F8: shape 0, which holds many points in the example bank, back to its start point alone.
  static Script changed() {
    Script script;
    rest(script, rest_x, rest_y, 1).extended(scan::F8);
    return rest(script, rest_x, rest_y, 1);
  }
  static Script unchanged() {
    Script script;
    return rest(script, rest_x, rest_y, 2);
  }

  std::string original;
};

TEST_F(WindowRequests, CloseOfAnUnchangedBankQuitsAtOnce) {
  const Outcome out = run_editor(unchanged().close().key('y'));
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 1);
  EXPECT_EQ(out.console.find("Save changes"), std::string::npos);
}

TEST_F(WindowRequests, CloseOfAChangedBankAsksAndEachAnswerDoesItsPart) {
  struct Case {
    int answer;
    bool quits;
    bool saved;
  };
  for (const Case c : {Case{'n', true, false}, Case{'N', true, false}, Case{'y', true, true},
                       Case{'Y', true, true}, Case{escape, false, false}}) {
    write_file("bank.g80", original);
    Script script = changed();
    script.close();
    rest(script, rest_x, rest_y, 1).key(c.answer);
    rest(script, rest_x, rest_y, 2);
    const Outcome out = run_editor(script);
    const std::string what = "answer " + std::string(1, static_cast<char>(c.answer));
    EXPECT_EQ(out.exited, c.quits) << what;
    if (c.quits) {
      EXPECT_EQ(out.status, 1) << what;
    }
    EXPECT_NE(out.console.find(question), std::string::npos) << what;
    EXPECT_EQ(last_vector[0], 1) << what;  // the change itself is kept in every case
    if (c.saved) {
      EXPECT_EQ(read_file("bank.g80"), bank_text()) << what;
      EXPECT_NE(read_file("bank.g80"), original) << what;
    } else {
      EXPECT_EQ(read_file("bank.g80"), original) << what;
    }
    EXPECT_EQ(bank_changed(), !c.saved) << what;
  }
}

TEST_F(WindowRequests, EscapeRedrawsTheScreenAsItWasAndTheNextCloseAsksAgain) {
  Script plain = changed();
  rest(plain, rest_x + 8, rest_y, 2);
  rest(plain, rest_x, rest_y, 2);
  run_editor(plain);
  const std::vector<int> before = support::screen_pixels();

  Script script = changed();
  script.close();
  script.key(escape);
  rest(script, rest_x + 8, rest_y, 2);
  rest(script, rest_x, rest_y, 2);
  Outcome out = run_editor(script);
  EXPECT_FALSE(out.exited);
  EXPECT_EQ(support::screen_pixels(), before);

  script.close();
  rest(script, rest_x, rest_y, 1).key('n');
  rest(script, rest_x, rest_y, 1);
  out = run_editor(script);
  EXPECT_TRUE(out.exited) << out.console;
  EXPECT_EQ(out.console.find(question), out.console.rfind(question) - question.size() - 1)
      << "asked twice, the second time on the line after the Escape";
}

TEST_F(WindowRequests, OtherKeysAreNoAnswerAndDoNothing) {
  Script script = changed();
  script.close();
  script.key('x').extended(scan::F10).key(13).key(escape);
  rest(script, rest_x, rest_y, 2);
  const Outcome out = run_editor(script);
  EXPECT_FALSE(out.exited);
  EXPECT_GT(last_vector[1], 1);  // F10 erased nothing
  EXPECT_EQ(read_file("bank.g80"), original);
}

TEST_F(WindowRequests, YesWithoutANameAsksForOneAsF2Does) {
  set_start_file("");
  Script script;
  drag(rest(script, rest_x, rest_y, 1), 230, 240, 300, 232, left);
  script.close().key('y').line("new.g80");
  rest(script, rest_x, rest_y, 2);
  const Outcome out = run_editor(script);
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.console.find(unnamed_question + "\nDirectory listing of *.*\n"), std::string::npos)
      << out.console;
  EXPECT_NE(out.console.find("\nEnter the filename to save (filename.g80): new.g80\n"),
            std::string::npos);
  EXPECT_EQ(read_file("new.g80"), bank_text());
}

TEST_F(WindowRequests, YesWithAFailedSaveShowsF2sMessageAndStays) {
  Script script = changed();
  script.close().key('y');
  rest(script, rest_x, rest_y, 2);
  const faults::FileSizeLimit full_disk(100);  // the bank's text is longer
  Outcome out = run_editor(script);
  // Still in the program: the run ends at the wait for the failure message's key.
  EXPECT_FALSE(out.exited);
  EXPECT_TRUE(out.console.ends_with(question +
                                    "\nbank.g80 was NOT saved without errors! Press any key.\n"
                                    "writing bank.g80 failed (File too large); the file was not "
                                    "changed\n"))
      << out.console;
  script.key('x');
  rest(script, rest_x, rest_y, 2);
  out = run_editor(script);
  EXPECT_FALSE(out.exited);
  EXPECT_TRUE(bank_changed());
  EXPECT_EQ(read_file("bank.g80"), original);
}

TEST_F(WindowRequests, CloseDuringADialogueIsAskedAboutWhenTheDialogueIsOver) {
  // During F1's prompt and its message's key wait; the bank is still changed afterwards.
  Script script = changed();
  script.extended(scan::F1).close().line("missing.g80").close().key('x');
  rest(script, rest_x, rest_y, 1).key('n');
  rest(script, rest_x, rest_y, 1);
  Outcome out = run_editor(script);
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 1);
  EXPECT_TRUE(
      out.console.ends_with("missing.g80\nNo file loaded!  (Error opening file.)  Hit any "
                            "key.\n" +
                            question + "\n"))
      << out.console;

  // During F2's prompt: the save leaves nothing unsaved, so the close then quits without asking.
  script = changed();
  script.extended(scan::F2).close().line("saved.g80").key('x');
  rest(script, rest_x, rest_y, 2);
  out = run_editor(script);
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 1);
  EXPECT_EQ(out.console.find("Save changes"), std::string::npos);
  EXPECT_EQ(read_file("saved.g80"), bank_text());
}

TEST_F(WindowRequests, CloseWhileTheQuestionIsShownIsAnsweredByIt) {
  Script script = changed();
  script.close().close().key(escape);
  rest(script, rest_x, rest_y, 3);
  const Outcome out = run_editor(script);
  EXPECT_FALSE(out.exited);
  EXPECT_EQ(out.console.find(question), out.console.rfind(question));
}

TEST_F(WindowRequests, F9StillQuitsAtOnceWithAChangedBank) {
  Script script = changed();
  script.extended(scan::F9);
  rest(script, rest_x, rest_y, 1);
  const Outcome out = run_editor(script);
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 1);
  EXPECT_EQ(out.console.find("Save changes"), std::string::npos);
}

TEST_F(WindowRequests, DropOnAnUnchangedBankLoadsAsF1Does) {
  Script by_key = unchanged();
  by_key.extended(scan::F1).line("second.g80");
  rest(by_key, rest_x + 8, rest_y, 2);
  rest(by_key, rest_x, rest_y, 2);
  run_editor(by_key);
  const std::vector<int> after_f1 = support::screen_pixels();

  Script dropped = unchanged();
  dropped.drop("second.g80");
  rest(dropped, rest_x + 8, rest_y, 2);
  rest(dropped, rest_x, rest_y, 2);
  const Outcome out = run_editor(dropped);
  EXPECT_FALSE(out.exited);
  EXPECT_STREQ(filename, "File: second.g80");
  EXPECT_FALSE(bank_changed());
  EXPECT_EQ(out.console.find("Save changes"), std::string::npos);
  const std::vector<int> after_drop = support::screen_pixels();
  EXPECT_EQ(support::without_console_rows(after_drop, after_f1),
            support::without_console_rows(after_f1, after_drop));
}

TEST_F(WindowRequests, DropOfAnUnreadableFileShowsF1sMessage) {
  Script script = unchanged();
  script.drop("missing.g80");
  rest(script, rest_x, rest_y, 1);
  const Outcome out = run_editor(script);
  EXPECT_TRUE(out.console.ends_with("No file loaded!  (Error opening file.)  Hit any key.\n"));
  EXPECT_STREQ(filename, "File: bank.g80");
}

TEST_F(WindowRequests, DropOnAChangedBankAsksAndEachAnswerDoesItsPart) {
  struct Case {
    int answer;
    bool loads;
    bool saved;
  };
  for (const Case c : {Case{'n', true, false}, Case{'y', true, true}, Case{escape, false, false}}) {
    write_file("bank.g80", original);
    Script script = changed();
    // Two files at once: after y or n the second loads too (nothing is unsaved then); Escape
    // drops both.
    script.drop("second.g80").drop("second.g80");
    rest(script, rest_x, rest_y, 1).key(c.answer);
    rest(script, rest_x, rest_y, 3);
    const Outcome out = run_editor(script);
    const std::string what = "answer " + std::string(1, static_cast<char>(c.answer));
    EXPECT_FALSE(out.exited) << what;
    EXPECT_NE(out.console.find(question), std::string::npos) << what;
    EXPECT_EQ(out.console.find(question), out.console.rfind(question)) << what << ": asked once";
    EXPECT_STREQ(filename, c.loads ? "File: second.g80" : "File: bank.g80") << what;
    EXPECT_EQ(last_vector[0] > 1, c.loads) << what;  // the loaded bank's shape 0 is whole
    EXPECT_EQ(bank_changed(), !c.loads) << what;
    EXPECT_EQ(read_file("bank.g80") != original, c.saved) << what;
  }
}

}  // namespace
}  // namespace vexdraw
