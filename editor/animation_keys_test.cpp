// Scenario tests of the animation keys: an animation made and named, frames added after the
// current one, stepped through (the shape shown following), removed, their durations, the rate
// and mode typed, the title's "frame K of N", F3/F4 onto a frame, and one undo step a change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/bank_document.h"
#include "editor/globals.h"
#include "editor/scenario.h"
#include "g80/animation.h"
#include "platform/keyboard.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;
using Frames = std::vector<g80::Frame>;

Script& at_rest(Script& script, int passes = 2) { return rest(script, rest_x, rest_y, passes); }
Script& press(Script& script, int code) { return at_rest(script.key(code)); }
Script& typed(Script& script, int code, const std::string& reply) {
  return at_rest(script.key(code).line(reply));
}
Script& shape_up(Script& script) { return at_rest(script.extended(scan::F4)); }

// "ship" with the frames of shapes 1, 2 and 3, frame 3 current.
Script three_frames() {
  Script script;
  at_rest(script);
  typed(script, 'm', "ship");
  for (int k = 0; k < 3; ++k) press(shape_up(script), 'f');
  return script;
}

using AnimationKeys = InTempFolder;

TEST_F(AnimationKeys, FramesAreAddedAfterTheCurrentOneAndNameTheShapeShown) {
  Script script = three_frames();
  Outcome out = run_editor(script);
  ASSERT_EQ(animations().list.size(), 1u);
  EXPECT_EQ(animations().list[0].name, "ship");
  EXPECT_EQ(animations().list[0].frames, (Frames{{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_NE(out.titles.back().find(" - shape 3 - ship - frame 3 of 3 - grid "), std::string::npos)
      << out.titles.back();
  // Back two frames, then shape 7 added after the first: it goes in second place.
  press(press(script, '['), '[');
  out = run_editor(script);
  EXPECT_EQ(current, 1);
  EXPECT_NE(out.titles.back().find(" - shape 1 - ship - frame 1 of 3 - "), std::string::npos);
  // The shape shown added again after the first frame: a shape may repeat, and it goes second.
  press(script, 'f');
  out = run_editor(script);
  EXPECT_EQ(animations().list[0].frames, (Frames{{1, 1}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_NE(out.titles.back().find(" - shape 1 - ship - frame 2 of 4 - "), std::string::npos);
  // ] steps on and shows the frame's shape; at the last frame it stays.
  press(press(press(script, ']'), ']'), ']');
  run_editor(script);
  EXPECT_EQ(current, 3);
  // F3 onto a shape that is a frame makes its first frame current; onto one that is not, none.
  at_rest(script.extended(scan::F3));
  out = run_editor(script);
  EXPECT_EQ(current, 2);
  EXPECT_NE(out.titles.back().find(" - shape 2 - ship - frame 3 of 4 - "), std::string::npos);
  at_rest(script.extended(scan::F3));
  out = run_editor(script);
  EXPECT_NE(out.titles.back().find(" - shape 1 - ship - frame 1 of 4 - "), std::string::npos);
  at_rest(script.extended(scan::F3));
  out = run_editor(script);
  EXPECT_NE(out.titles.back().find(" - shape 0 - ship - 4 frames - "), std::string::npos)
      << out.titles.back();
  // With no frame current, f adds the shape at the end.
  press(script, 'f');
  out = run_editor(script);
  EXPECT_EQ(animations().list[0].frames.back(), (g80::Frame{0, 1}));
  EXPECT_NE(out.titles.back().find(" - shape 0 - ship - frame 5 of 5 - "), std::string::npos);
  at_rest(script.extended(scan::F4));
  at_rest(script.extended(scan::F3));
  at_rest(script.extended(scan::F3));
  out = run_editor(script);
  EXPECT_EQ(current, 0);
  EXPECT_NE(out.titles.back().find(" - shape 0 - ship - frame 5 of 5 - "), std::string::npos)
      << out.titles.back();
}

TEST_F(AnimationKeys, RemovingDurationsRateAndModeAndTheUndoOfEach) {
  Script script = three_frames();
  press(script, '[');       // frame 2 (shape 2)
  press(script, 'u');       // removed: frame 2 is now shape 3
  typed(script, 'd', "7");  // its duration
  typed(script, 'r', "0");  // refused, asked again:
  at_rest(script.line("12"));
  typed(script, 'l', "once");
  const Outcome out = run_editor(script);
  const g80::Animation& ship = animations().list.at(0);
  EXPECT_EQ(ship.frames, (Frames{{1, 1}, {3, 7}}));
  EXPECT_EQ(current, 3);
  EXPECT_EQ(ship.rate, 12);
  EXPECT_EQ(ship.mode, g80::LoopMode::once);
  EXPECT_NE(out.console.find("rate must be a whole number from 1 to 120.\n"), std::string::npos)
      << out.console;

  // Each Ctrl+Z takes back one change, newest first.
  const struct {
    Frames frames;
    int rate;
    g80::LoopMode mode;
  } after_undos[] = {
      {{{1, 1}, {3, 7}}, 12, g80::LoopMode::loop},          // the mode
      {{{1, 1}, {3, 7}}, 30, g80::LoopMode::loop},          // the rate
      {{{1, 1}, {3, 1}}, 30, g80::LoopMode::loop},          // the duration
      {{{1, 1}, {2, 1}, {3, 1}}, 30, g80::LoopMode::loop},  // the removal
      {{{1, 1}, {2, 1}}, 30, g80::LoopMode::loop},          // the third frame
      {{{1, 1}}, 30, g80::LoopMode::loop},                  // the second
      {{}, 30, g80::LoopMode::loop},                        // the first
  };
  for (const auto& expected : after_undos) {
    press(script, platform::ctrl('z'));
    run_editor(script);
    ASSERT_EQ(animations().list.size(), 1u);
    EXPECT_EQ(animations().list[0].frames, expected.frames);
    EXPECT_EQ(animations().list[0].rate, expected.rate);
    EXPECT_EQ(animations().list[0].mode, expected.mode);
  }
  press(script, platform::ctrl('z'));  // the making of the animation
  run_editor(script);
  EXPECT_TRUE(animations().list.empty());
  EXPECT_FALSE(bank_changed());
  press(script, platform::ctrl('y'));
  press(script, platform::ctrl('y'));
  run_editor(script);
  EXPECT_EQ(animations().list.at(0).frames, (Frames{{1, 1}}));
}

// { and } move the current frame, which stays current, and stop at the ends; each move is one
// undo step.
TEST_F(AnimationKeys, BracesReorderTheFrames) {
  Script script = three_frames();  // 1 2 3, the third current
  press(script, '{');
  Outcome out = run_editor(script);
  EXPECT_EQ(animations().list[0].frames, (Frames{{1, 1}, {3, 1}, {2, 1}}));
  EXPECT_NE(out.titles.back().find(" - shape 3 - ship - frame 2 of 3 - "), std::string::npos);
  press(press(script, '{'), '{');  // the second stops at the front
  run_editor(script);
  EXPECT_EQ(animations().list[0].frames, (Frames{{3, 1}, {1, 1}, {2, 1}}));
  press(script, '}');
  out = run_editor(script);
  EXPECT_EQ(animations().list[0].frames, (Frames{{1, 1}, {3, 1}, {2, 1}}));
  EXPECT_NE(out.titles.back().find(" - frame 2 of 3 - "), std::string::npos);
  press(press(script, platform::ctrl('z')), platform::ctrl('z'));
  run_editor(script);
  EXPECT_EQ(animations().list[0].frames, (Frames{{1, 1}, {3, 1}, {2, 1}}));
  press(script, platform::ctrl('z'));
  run_editor(script);
  EXPECT_EQ(animations().list[0].frames, (Frames{{1, 1}, {2, 1}, {3, 1}}));
}

// A name that is not one, or is taken, is refused with the reason and asked again; a second
// animation becomes current, and k goes back to the first.
TEST_F(AnimationKeys, NamesAreCheckedAndKStepsThroughTheAnimations) {
  Script script = three_frames();
  typed(script, 'm', "1st");
  at_rest(script.line("SHIP"));
  at_rest(script.line("boom"));
  Outcome out = run_editor(script);
  ASSERT_EQ(animations().list.size(), 2u);
  EXPECT_EQ(animations().list[1].name, "boom");
  EXPECT_NE(out.titles.back().find(" - boom - 0 frames - "), std::string::npos);
  EXPECT_NE(out.console.find(g80::new_animation_refusal({}, "1st")), std::string::npos);
  press(script, 'k');
  out = run_editor(script);
  EXPECT_EQ(current, 1);
  EXPECT_NE(out.titles.back().find(" - shape 1 - ship - frame 1 of 3 - "), std::string::npos);
  // M renames: another animation's name is refused, its own in another case is taken.
  typed(script, 'M', "Boom");
  at_rest(script.line("SHIP"));
  out = run_editor(script);
  EXPECT_EQ(animations().list[0].name, "SHIP");
  EXPECT_NE(out.console.find("the bank has an animation named 'boom' already\n"), std::string::npos)
      << out.console;
  press(script, platform::ctrl('z'));
  run_editor(script);
  EXPECT_EQ(animations().list[0].name, "ship");
}

// A changed animation loses the lines its file kept for it; the others keep theirs.
TEST_F(AnimationKeys, AChangeDropsOnlyThatAnimationsKeptLines) {
  write_file("bank.g80", "");
  Script save;
  at_rest(at_rest(save).extended(scan::F2).line("bank.g80").key('x'));
  run_editor(save);
  write_file("bank.g80.anim",
             "vex animations 1\nanimation ship rate 30 mode loop\nframe 1 1\nframe 99 1\n"
             "animation boom rate 30 mode loop\nframe 2 1\nframe 99 1\n");
  Script script;
  at_rest(script.extended(scan::F1).line("bank.g80"));
  typed(script, 'r', "20");
  run_editor(script);
  ASSERT_EQ(animations().list.size(), 2u);
  EXPECT_TRUE(animations().list[0].kept.empty());
  EXPECT_EQ(animations().list[1].kept.size(), 1u);
}

}  // namespace
}  // namespace vexdraw
