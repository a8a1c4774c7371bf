// Scenario tests of Ctrl+S: the bank saved to the file named in the title without a prompt, with
// "NAME has been saved." on the redrawn screen and no key awaited; F2's prompt when the bank has
// no file of its own yet (or the file loaded last was not a bank); F2's failure messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/bank_document.h"
#include "editor/editor_settings.h"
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

const int ctrl_s = platform::ctrl('s');
const std::string program = settings::version_16 ? "vexdraw16" : "vexdraw";
const std::string f2_prompt = "\nEnter the filename to save (filename.g80): ";

class SaveInPlace : public InTempFolder {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(VEX_EXAMPLES "/vexfont.g80", "bank.g80");
    original = read_file("bank.g80");
  }
  void TearDown() override { set_start_file(""); }

  static Script& at_rest(Script& script, int passes = 2) {
    return rest(script, rest_x, rest_y, passes);
  }
  // Runs `script` from the bank as it was before any save.
  Outcome run_from_bank(const Script& script) {
    write_file("bank.g80", original);
    return run_editor(script);
  }
  // A line appended to the current shape.
  static Script& stroke(Script& script) { return at_rest(drag(script, 230, 240, 300, 232, left)); }

  std::string original;
};

TEST_F(SaveInPlace, SavesToTheTitlesFileWithoutAPromptOrAKey) {
  set_start_file("bank.g80");
  Script script;
  stroke(at_rest(script)).key(ctrl_s);
  at_rest(script);
  Outcome out = run_from_bank(script);
  EXPECT_TRUE(support::shows_glyphs_somewhere("bank.g80 has been saved.", 15));
  at_rest(script).extended(scan::F4);  // the next key is a key again: none was awaited
  at_rest(script);
  out = run_from_bank(script);
  EXPECT_FALSE(out.exited);
  EXPECT_EQ(read_file("bank.g80"), bank_text());
  EXPECT_NE(read_file("bank.g80"), original);
  EXPECT_TRUE(out.console.ends_with("bank.g80 has been saved.\n")) << out.console;
  EXPECT_EQ(out.console.find("Enter the filename"), std::string::npos);
  EXPECT_EQ(current, 1);
  EXPECT_FALSE(bank_changed());
  EXPECT_EQ(out.titles.back(), program + " - bank.g80 - shape 1 - grid 3 - turn 0 - moves off");
  // The save is no step of the history: undo still takes the stroke back.
  const int saved_count = last_vector[0];
  const std::string saved = read_file("bank.g80");
  script.key(platform::ctrl('z'));
  at_rest(script);
  out = run_from_bank(script);
  EXPECT_EQ(last_vector[0], saved_count - 1) << out.console;
  EXPECT_TRUE(bank_changed());
  EXPECT_NE(bank_text(), saved);
}

// Without a file of its own the bank is saved as F2 saves it, prompt and key included; the next
// Ctrl+S then goes to the name given there.
TEST_F(SaveInPlace, WithoutAFileOfItsOwnItAsksAsF2Does) {
  write_file("rom.bin", std::string("uA\xFF\x00", 4));
  for (const bool after_rom : {false, true}) {
    SCOPED_TRACE(after_rom ? "after a load that was not a bank" : "a new bank");
    std::filesystem::remove("new.g80");
    Script script;
    at_rest(script, 1);
    if (after_rom) script.extended(scan::F1).line("rom.bin");
    stroke(at_rest(script)).key(ctrl_s).line("new.g80").key('x');
    stroke(at_rest(script)).key(ctrl_s);
    at_rest(script);
    const Outcome out = run_editor(script);
    EXPECT_NE(out.console.find(f2_prompt + "new.g80\nnew.g80 has been saved. Press any key."),
              std::string::npos)
        << out.console;
    EXPECT_TRUE(out.console.ends_with("new.g80 has been saved.\n"));
    EXPECT_EQ(read_file("new.g80"), bank_text());
    EXPECT_EQ(last_vector[0], 3);
    EXPECT_FALSE(bank_changed());
    EXPECT_EQ(read_file("rom.bin"), std::string("uA\xFF\x00", 4));
  }
}

TEST_F(SaveInPlace, AFailedSaveShowsF2sMessageAndKeepsTheStar) {
  set_start_file("bank.g80");
  Script script;
  stroke(at_rest(script)).key(ctrl_s);
  at_rest(script, 1).key('x');
  at_rest(script);
  const faults::FileSizeLimit full_disk(100);  // the bank's text is longer
  const Outcome out = run_editor(script);
  EXPECT_FALSE(out.exited);
  EXPECT_NE(out.console.find("bank.g80 was NOT saved without errors! Press any key."),
            std::string::npos);
  EXPECT_EQ(out.console.find("has been saved"), std::string::npos);
  EXPECT_EQ(read_file("bank.g80"), original);
  EXPECT_TRUE(bank_changed());
}

}  // namespace
}  // namespace vexdraw
