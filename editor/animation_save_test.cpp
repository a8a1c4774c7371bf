// Scenario tests of the animations beside the bank: read with the bank wherever it is loaded,
// saved with it by F2 and Ctrl+S (to the new name of a save under one), their bad lines reported
// after the load and written back as they stood, and a failed write of them told in a line of
// the editor's own after the bank's unchanged save message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/bank_document.h"
#include "editor/globals.h"
#include "editor/main_loop.h"
#include "editor/scenario.h"
#include "editor/shape_bank.h"
#include "g80/animation_file.h"
#include "platform/keyboard.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

const std::string animation_file =
    "vex animations 1\n"
    "# the ship turning\n"
    "animation ship_turn rate 12 mode back-and-forth\n"
    "frame 3 2\n"
    "frame 4 7\n"
    "animation boom rate 30 mode once\n"
    "frame 12 1\n";

// A file with a frame past the last shape and a duration too long: both lines kept.
const std::string bad_file =
    "vex animations 1\n"
    "animation ship_turn rate 30 mode loop\n"
    "frame 3 2\n"
    "frame 80 2\n"
    "frame 4 300\n";

class AnimationSave : public InTempFolder {
 protected:
  void SetUp() override {
    // A bank as the editor writes it, so that its saves are byte for byte the file.
    for (int s = 0; s < 78; ++s)
      bank_file +=
          s == 5 ? "2\r\n224\r\n232\r\n0\r\n240\r\n200\r\n9\r\n" : "1\r\n224\r\n232\r\n0\r\n";
    write_file("bank.g80", bank_file);
  }
  void TearDown() override { set_start_file(""); }

  static Script& at_rest(Script& script, int passes = 2) {
    return rest(script, rest_x, rest_y, passes);
  }
  static Script& f2(Script& script, const std::string& name) {
    at_rest(script, 1).extended(scan::F2).line(name);
    return at_rest(script.key('x'));
  }
  static Script& f1(Script& script, const std::string& name) {
    return at_rest(at_rest(script, 1).extended(scan::F1).line(name));
  }
  std::string bank_file;
};

// Each way in: the file named at start-up, F1, and the dropped bank, each followed by a save in
// place (Ctrl+S) that writes the file back byte for byte, comments and all.
TEST_F(AnimationSave, EveryLoadReadsThemAndCtrlSWritesThemBack) {
  write_file("bank.g80.anim", animation_file);
  const g80::Animations expected = g80::read_animations(animation_file, "x").animations;
  ASSERT_EQ(expected.list.size(), 2u);
  for (const char* way : {"start", "F1", "drop"}) {
    SCOPED_TRACE(way);
    write_file("bank.g80.anim", animation_file);
    Script script;
    if (std::string(way) == "start") set_start_file("bank.g80");
    if (std::string(way) == "F1") f1(script, "bank.g80");
    if (std::string(way) == "drop") at_rest(at_rest(script).drop("bank.g80"));
    at_rest(script).key(platform::ctrl('s'));
    at_rest(script);
    const Outcome out = run_editor(script);
    set_start_file("");
    EXPECT_EQ(animations(), expected) << out.console;
    EXPECT_EQ(read_file("bank.g80.anim"), animation_file);
    EXPECT_EQ(read_file("bank.g80"), bank_file);
    EXPECT_TRUE(out.console.ends_with("bank.g80 has been saved.\n")) << out.console;
    EXPECT_FALSE(bank_changed());
  }
}

// A save under a new name takes the animations there, and the old file keeps its own.
TEST_F(AnimationSave, SaveUnderANewNameTakesThemAlong) {
  write_file("bank.g80.anim", animation_file);
  set_start_file("bank.g80");
  Script script;
  f2(script, "new.g80");
  const Outcome out = run_editor(script);
  EXPECT_TRUE(out.console.ends_with("new.g80\nnew.g80 has been saved. Press any key."))
      << out.console;
  EXPECT_EQ(read_file("new.g80.anim"), animation_file);
  EXPECT_EQ(read_file("new.g80"), bank_file);
  EXPECT_EQ(read_file("bank.g80.anim"), animation_file);
  // A bank without animations saved over a name that had some empties that file: the
  // animations of another bank would otherwise be taken for this one's.
  write_file("other.g80.anim", animation_file);
  set_start_file("");
  Script fresh;
  f2(fresh, "other.g80");
  run_editor(fresh);
  EXPECT_EQ(read_file("other.g80.anim"), "vex animations 1\n");
  // And a bank without any beside a name that has none writes none.
  Script none;
  f2(none, "third.g80");
  run_editor(none);
  EXPECT_FALSE(std::filesystem::exists("third.g80.anim"));
}

// A bad file: the bank loads, each bad line is named on the console after the load (the redraw
// does not wipe it), and the next save writes the lines back as they stood.
TEST_F(AnimationSave, BadLinesAreShownAfterTheLoadAndKept) {
  write_file("bank.g80.anim", bad_file);
  Script script;
  f1(script, "bank.g80");
  const Outcome loaded = run_editor(script);
  EXPECT_EQ(bank_text(), bank_file);
  const g80::AnimationRead read = g80::read_animations(bad_file, "bank.g80.anim");
  ASSERT_EQ(read.messages.size(), 2u);
  EXPECT_TRUE(read.messages[0].starts_with("bank.g80.anim: line 4: ")) << read.messages[0];
  EXPECT_TRUE(read.messages[1].starts_with("bank.g80.anim: line 5: ")) << read.messages[1];
  EXPECT_TRUE(loaded.console.ends_with(read.messages[0] + "\n" + read.messages[1]))
      << loaded.console;
  ASSERT_EQ(animations().list.size(), 1u);
  EXPECT_EQ(animations().list[0].frames, (std::vector<g80::Frame>{{3, 2}}));
  at_rest(script).key(platform::ctrl('s'));
  at_rest(script);
  run_editor(script);
  EXPECT_EQ(read_file("bank.g80.anim"), bad_file);
}

// The bank written, its animations not: the classic save message stays as it is, after lines saying
// which file failed and why, and the bank counts as unsaved; the same after Ctrl+S, and the close
// question's y keeps the editor open.
TEST_F(AnimationSave, AFailedAnimationWriteIsToldAndLeavesTheBankUnsaved) {
  write_file("bank.g80.anim", animation_file);
  std::filesystem::create_directory("new.g80.anim");  // cannot be written as a file
  write_file("new.g80.anim/inside", "x");
  set_start_file("bank.g80");
  Script script;
  f2(script, "new.g80");
  Outcome out = run_editor(script);
  const std::string told = "The animations were NOT saved!\nwriting new.g80.anim failed (";
  const std::size_t at = out.console.rfind(told);
  ASSERT_NE(at, std::string::npos) << out.console;
  EXPECT_TRUE(out.console.ends_with("\nnew.g80 has been saved. Press any key.")) << out.console;
  EXPECT_EQ(read_file("new.g80"), bank_file);
  EXPECT_TRUE(bank_changed());

  at_rest(script).key(platform::ctrl('s'));
  at_rest(script);
  out = run_editor(script);
  EXPECT_TRUE(out.console.ends_with("\nnew.g80 has been saved.\n")) << out.console;
  EXPECT_NE(out.console.rfind(told), at) << out.console;
  EXPECT_TRUE(bank_changed());

  // Once the way is clear the save succeeds, and the bank is saved.
  std::filesystem::remove_all("new.g80.anim");
  at_rest(script).key(platform::ctrl('s'));
  at_rest(script);
  out = run_editor(script);
  EXPECT_EQ(read_file("new.g80.anim"), animation_file);
  EXPECT_FALSE(bank_changed());
}

}  // namespace
}  // namespace vexdraw
