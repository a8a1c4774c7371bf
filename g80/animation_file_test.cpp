// The animation file: every field read back as written, bad lines reported by number and kept
// to be written back, and the bank's own file untouched by the animations beside it.
#include "g80/animation_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "g80/bank_file.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

using g80::Animation;
using g80::Animations;
using g80::LoopMode;

Animations every_field() {
  Animations set;
  set.list.push_back({"ship_turn", 30, LoopMode::loop, {{3, 2}, {4, 2}, {3, 255}, {77, 1}}, {}});
  set.list.push_back({"Boom2", 1, LoopMode::once, {{0, 1}}, {}});
  set.list.push_back({"a", 120, LoopMode::back_and_forth, {}, {}});
  Animation longest{std::string(31, 'x'), 7, LoopMode::loop, {}, {}};
  for (int f = 0; f < g80::most_frames; ++f) longest.frames.push_back({f % 78, 1 + f % 255});
  set.list.push_back(longest);
  return set;
}

TEST(AnimationFile, EveryFieldReadsBackAsWritten) {
  const Animations set = every_field();
  const std::string text = g80::animation_text(set);
  EXPECT_EQ(text.substr(0, text.find("frame 77")),
            "vex animations 1\n"
            "animation ship_turn rate 30 mode loop\nframe 3 2\nframe 4 2\nframe 3 255\n");
  EXPECT_NE(text.find("animation Boom2 rate 1 mode once\nframe 0 1\n"
                      "animation a rate 120 mode back-and-forth\nanimation xxx"),
            std::string::npos);
  const g80::AnimationRead read = g80::read_animations(text, "b.anim");
  EXPECT_EQ(read.messages, std::vector<std::string>{});
  EXPECT_EQ(read.animations, set);
  EXPECT_EQ(g80::animation_text(read.animations), text);
}

TEST(AnimationFile, DefaultsCommentsBlankLinesAndLineEnds) {
  const g80::AnimationRead read = g80::read_animations(
      "vex  animations 1 \r\n\r\n# ships\r\nanimation s mode once\r\n  frame 5 9\r\n"
      "animation t rate 12\r\n# last\r\n",
      "b.anim");
  EXPECT_EQ(read.messages, std::vector<std::string>{});
  ASSERT_EQ(read.animations.list.size(), 2u);
  EXPECT_EQ(read.animations.list[0].rate, 30);
  EXPECT_EQ(read.animations.list[0].mode, LoopMode::once);
  EXPECT_EQ(read.animations.list[0].frames, (std::vector<g80::Frame>{{5, 9}}));
  EXPECT_EQ(read.animations.list[1].mode, LoopMode::loop);
  EXPECT_EQ(g80::animation_text(read.animations),
            "vex animations 1\n# ships\nanimation s rate 30 mode once\nframe 5 9\n"
            "animation t rate 12 mode loop\n# last\n");
}

// Each bad file: its messages, what was read, and the text a save writes back, which holds every
// line that was not read where it stood.
TEST(AnimationFile, BadLinesAreNamedAndKept) {
  const struct {
    std::string file;
    std::vector<std::string> messages;
    std::vector<std::string> names_read;
    std::string written;  // empty: the file itself
  } cases[] = {
      {"vex animations 1\nanimation a\nframe 78 1\nframe 2 1\n",
       {"f: line 3: the frame's shape '78' is not a shape 0 to 77; the line is kept as it is"},
       {"a"},
       "vex animations 1\nanimation a rate 30 mode loop\nframe 78 1\nframe 2 1\n"},
      {"vex animations 1\nanimation a\nframe 1 0\nframe 1 256\nframe -1 3\nframe 1\n",
       {"f: line 3: the frame's duration '0' is not 1 to 255 ticks; the line is kept as it is",
        "f: line 4: the frame's duration '256' is not 1 to 255 ticks; the line is kept as it is",
        "f: line 5: the frame's shape '-1' is not a shape 0 to 77; the line is kept as it is",
        "f: line 6: a frame line is 'frame SHAPE TICKS'; the line is kept as it is"},
       {"a"},
       "vex animations 1\nanimation a rate 30 mode loop\nframe 1 0\nframe 1 256\nframe -1 3\n"
       "frame 1\n"},
      {"vex animations 1\nanimation a rate 0\nframe 1 1\nanimation b rate 121\nanimation c\n",
       {"f: line 2: the rate '0' is not 1 to 120 frames a second; the animation is kept as it "
        "is, unread",
        "f: line 4: the rate '121' is not 1 to 120 frames a second; the animation is kept as it "
        "is, unread"},
       {"c"},
       "vex animations 1\nanimation a rate 0\nframe 1 1\nanimation b rate 121\n"
       "animation c rate 30 mode loop\n"},
      {"vex animations 1\nanimation 1a\nanimation a-b\nanimation " + std::string(32, 'n') +
           "\nanimation ok rate 60\n",
       {"f: line 2: the animation name '1a' is not 1 to 31 letters, digits and _ starting with a "
        "letter; the animation is kept as it is, unread",
        "f: line 3: the animation name 'a-b' is not 1 to 31 letters, digits and _ starting with "
        "a letter; the animation is kept as it is, unread",
        "f: line 4: the animation name '" + std::string(32, 'n') +
            "' is not 1 to 31 letters, digits and _ starting with a letter; the animation is "
            "kept as it is, unread"},
       {"ok"},
       "vex animations 1\nanimation 1a\nanimation a-b\nanimation " + std::string(32, 'n') +
           "\nanimation ok rate 60 mode loop\n"},
      {"vex animations 1\nanimation Ship\nframe 1 1\nanimation SHIP\nframe 2 2\n",
       {"f: line 4: the bank has an animation named 'Ship' already; the animation is kept as it "
        "is, unread"},
       {"Ship"},
       "vex animations 1\nanimation Ship rate 30 mode loop\nframe 1 1\nanimation SHIP\n"
       "frame 2 2\n"},
      {"vex animations 1\nframe 1 1\nspeed 3\nanimation a mode sideways\nanimation b fast 2\n",
       {"f: line 2: a frame before any animation line; the line is kept as it is",
        "f: line 3: 'speed 3' is not an animation line; kept as it is",
        "f: line 4: the mode 'sideways' is not loop, once or back-and-forth; the animation is "
        "kept as it is, unread",
        "f: line 5: 'fast' is not rate or mode, or is given twice; the animation is kept as it "
        "is, unread"},
       {},
       ""},
      {"vex animations 1\nanimation a\nframe \x01\xff 1\n" + std::string(50, 'w') + "\n",
       {"f: line 3: the frame's shape '\\x01\\xFF' is not a shape 0 to 77; the line is kept as it "
        "is",
        "f: line 4: '" + std::string(40, 'w') + "' is not an animation line; kept as it is"},
       {"a"},
       "vex animations 1\nanimation a rate 30 mode loop\nframe \x01\xff 1\n" +
           std::string(50, 'w') + "\n"},
      {"vex animations 2\nanimation a\n",
       {"f: line 1: version 2 of the animation file is not one this program reads (1); nothing "
        "read, every line kept as it is"},
       {},
       ""},
      {"animation a\nframe 1 1\n",
       {"f: line 1: not an animation file: its first line is not \"vex animations 1\"; nothing "
        "read, every line kept as it is"},
       {},
       ""},
  };
  for (const auto& c : cases) {
    const g80::AnimationRead read = g80::read_animations(c.file, "f");
    EXPECT_EQ(read.messages, c.messages) << c.file;
    std::vector<std::string> names;
    for (const Animation& a : read.animations.list) names.push_back(a.name);
    EXPECT_EQ(names, c.names_read) << c.file;
    const std::string written = g80::animation_text(read.animations);
    EXPECT_EQ(written, c.written.empty() ? c.file : c.written) << c.file;
    // Read again, the written file keeps the same lines and gives the same animations.
    const g80::AnimationRead again = g80::read_animations(written, "f");
    EXPECT_EQ(g80::animation_text(again.animations), written) << c.file;
  }
}

// Whatever a file holds, what a save writes reads back as the same animations and kept lines,
// and writes the same text again.
TEST(AnimationFile, WhatIsWrittenReadsBackTheSame) {
  const std::string files[] = {
      "",
      "vex animations 1",
      "vex animations 1\r\nanimation a\r\nodd\r\r\nframe 1 1\r",
      "vex animations 1\nx\r\r\nanimation b mode once\n\t# tab\nframe 2 3 4\n",
      "vex animations 1\nanimation 9\nframe 1 1\nanimation c\nframe 77 255\nanimation 9\n",
      "vex animations 3\r\nodd\r\r\n",
      std::string("vex animations 1\nanimation z\n\0frame\n", 36),  // a NUL inside a line
  };
  for (const std::string& file : files) {
    const g80::AnimationRead first = g80::read_animations(file, "f");
    const std::string text = g80::animation_text(first.animations);
    const g80::AnimationRead second = g80::read_animations(text, "f");
    EXPECT_EQ(second.animations, first.animations) << file;
    EXPECT_EQ(g80::animation_text(second.animations), text) << file;
  }
  // A line that ends in CR is kept with it; an empty file has no animations and no message.
  const g80::AnimationRead odd = g80::read_animations("vex animations 1\nodd\r\r\n", "f");
  EXPECT_EQ(odd.animations.kept, (std::vector<g80::KeptLine>{{0, "odd\r"}}));
  const g80::AnimationRead empty = g80::read_animations("", "f");
  EXPECT_EQ(empty.messages, std::vector<std::string>{});
  EXPECT_FALSE(empty.animations.unread_file);
  EXPECT_EQ(g80::animation_text(empty.animations), "vex animations 1\n");
}

TEST(AnimationFile, LimitsOfFramesAndAnimations) {
  std::string text = "vex animations 1\n";
  for (int a = 0; a < 65; ++a) text += "animation a" + std::to_string(a) + "\n";
  text += "frame 1 1\n";
  for (int f = 0; f < 257; ++f) text += "animation a63\n";  // lines of the unread 65th block
  g80::AnimationRead read = g80::read_animations(text, "f");
  EXPECT_EQ(read.animations.list.size(), 64u);
  ASSERT_FALSE(read.messages.empty());
  EXPECT_EQ(read.messages[0],
            "f: line 66: the bank has 64 animations, as many as it can hold; the animation is "
            "kept as it is, unread");

  std::string frames = "vex animations 1\nanimation a\n";
  for (int f = 0; f < 257; ++f) frames += "frame " + std::to_string(f % 78) + " 1\n";
  read = g80::read_animations(frames, "f");
  EXPECT_EQ(read.animations.list.at(0).frames.size(), 256u);
  EXPECT_EQ(read.messages,
            std::vector<std::string>{"f: line 259: a frame past the 256 that animation a can "
                                     "hold; the line is kept as it is"});
  EXPECT_EQ(
      g80::animation_text(read.animations),
      "vex animations 1\nanimation a rate 30 mode loop\n" + frames.substr(frames.find("frame")));
}

TEST(AnimationFile, ChangingAnAnimationDropsOnlyItsKeptLines) {
  g80::AnimationRead read = g80::read_animations(
      "vex animations 1\n# top\nanimation a\nframe 1 1\nframe 99 1\nanimation b\nframe 2 x\n", "f");
  ASSERT_EQ(read.animations.list.size(), 2u);
  Animation& a = read.animations.list[0];
  a.frames.push_back({5, 5});
  a.kept.clear();
  EXPECT_EQ(g80::animation_text(read.animations),
            "vex animations 1\n# top\nanimation a rate 30 mode loop\nframe 1 1\nframe 5 5\n"
            "animation b rate 30 mode loop\nframe 2 x\n");
}

TEST(AnimationFile, SavedBesideTheBankWhichStaysByteForByte) {
  support::TempFolder folder;
  const std::string bank = folder / "b.g80";
  const std::string bank_bytes = "2\r\n224\r\n232\r\n0\r\n230\r\n232\r\n7\r\n";
  support::write_file(bank, bank_bytes);
  // No animations and no file: none is made.
  EXPECT_TRUE(g80::save_animations(bank, {}, files::Specials::refuse).saved());
  EXPECT_EQ(folder.names(), std::vector<std::string>{"b.g80"});
  EXPECT_EQ(g80::load_animations(bank, files::Kinds::plain_only).messages,
            std::vector<std::string>{});

  const Animations set = every_field();
  ASSERT_TRUE(g80::save_animations(bank, set, files::Specials::refuse).saved());
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"b.g80", "b.g80.anim"}));
  EXPECT_EQ(support::read_file(bank), bank_bytes);
  const g80::AnimationRead loaded = g80::load_animations(bank, files::Kinds::plain_only);
  EXPECT_EQ(loaded.messages, std::vector<std::string>{});
  EXPECT_EQ(loaded.animations, set);
  g80::Bank read_bank;
  EXPECT_EQ(g80::read_fresh_bank(bank.c_str(), read_bank), "");
  EXPECT_EQ(read_bank.counts[0], 2);

  // Every animation removed: the file stays, with the version line alone.
  ASSERT_TRUE(g80::save_animations(bank, {}, files::Specials::refuse).saved());
  EXPECT_EQ(support::read_file(bank + ".anim"), "vex animations 1\n");
  EXPECT_EQ(support::read_file(bank), bank_bytes);
}

TEST(AnimationFile, AFileThatCannotBeReadIsSaid) {
  support::TempFolder folder;
  std::filesystem::create_directory(folder / "b.g80.anim");
  const g80::AnimationRead read = g80::load_animations(folder / "b.g80", files::Kinds::plain_only);
  EXPECT_EQ(read.messages,
            std::vector<std::string>{folder / "b.g80.anim" + ": Is a directory; the bank has no "
                                                             "animations"});
  EXPECT_TRUE(read.animations.list.empty());

  std::filesystem::remove(folder / "b.g80.anim");
  support::write_file(folder / "b.g80.anim",
                      "vex animations 1\n" + std::string(g80::most_animation_bytes, '#'));
  const g80::AnimationRead large = g80::load_animations(folder / "b.g80", files::Kinds::any);
  EXPECT_EQ(large.messages,
            std::vector<std::string>{folder / "b.g80.anim" +
                                     ": larger than 4 MiB, more than 64 animations need; the bank "
                                     "has no animations"});
  EXPECT_TRUE(large.animations.kept.empty());
}

TEST(AnimationNames, TheRulesOfANewName) {
  Animations set;
  set.list.push_back({"Ship", 30, LoopMode::loop, {}, {}});
  EXPECT_EQ(g80::new_animation_refusal(set, "boom_2"), "");
  EXPECT_EQ(g80::new_animation_refusal(set, "sHiP"),
            "the bank has an animation named 'Ship' already");
  EXPECT_EQ(g80::new_animation_refusal(set, "a\tb"),
            "the animation name 'a\\x09b' is not 1 to 31 letters, digits and _ starting with a "
            "letter");
  for (const char* bad : {"", "_a", "2a", "a b", "a.b"})
    EXPECT_NE(g80::new_animation_refusal(set, bad), "") << bad;
  for (int a = 1; a < g80::most_animations; ++a)
    set.list.push_back({"a" + std::to_string(a), 30, LoopMode::loop, {}, {}});
  EXPECT_EQ(g80::new_animation_refusal(set, "more"),
            "the bank has 64 animations, as many as it can hold");
}

}  // namespace
