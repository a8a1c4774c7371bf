// Scenario tests of the desktop's inputs: a dropped file loads as F1 loads it and is drawn from
// its first shape, a close quits at once (also inside a dialogue), and the '?' list shows over
// the screen until a key that does nothing else.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/command_table.h"
#include "tests/support/key_list.h"
#include "tests/support/screen_checks.h"
#include "viewer/state.h"
#include "viewer/viewer_key_help.h"
#include "viewer/viewer_scenario.h"

namespace vexview {
namespace {

using namespace testing;

class Desktop : public Scenario {
 protected:
  void TearDown() override { set_start_file(""); }
};

TEST_F(Desktop, DroppedFileIsDrawnFromItsFirstShapeAsAtStartUp) {
  write_file("rom.bin", counting(300));
  set_start_file("rom.bin");
  const Outcome at_start = run(Steps{});
  set_start_file("");
  const auto started = support::screen_pixels();

  const Outcome dropped = run(Steps{}.press(scan::Up).press(scan::Up).drop("rom.bin"));
  EXPECT_FALSE(dropped.exited);
  const auto after_drop = support::screen_pixels();
  EXPECT_EQ(support::without_console_rows(after_drop, started),
            support::without_console_rows(started, after_drop));
  EXPECT_STREQ(filename, "File: rom.bin");
  EXPECT_EQ(address, 0);
  // The same walk: the last lines of the drop's trace are the start-up's lines.
  const auto start_trace = trace_lines(at_start.console), drop_trace = trace_lines(dropped.console);
  ASSERT_GE(drop_trace.size(), start_trace.size());
  EXPECT_TRUE(std::equal(start_trace.rbegin(), start_trace.rend(), drop_trace.rbegin()));
}

TEST_F(Desktop, DropOfAnUnreadableFileShowsF1sMessageAndWaitsForAKey) {
  Outcome out = run(Steps{}.drop("missing.bin"));
  EXPECT_FALSE(out.exited);
  EXPECT_TRUE(out.console.ends_with("No file loaded!  (Error opening file.)  Hit any key.\n"));
  out = run(Steps{}.drop("missing.bin").key('x').press(scan::F4));
  EXPECT_FALSE(out.exited);
  EXPECT_STREQ(filename, "No file loaded");
}

TEST_F(Desktop, CloseQuitsAtOnceWithStatusOneAlsoInsideADialogue) {
  for (const bool in_dialogue : {false, true}) {
    Steps steps;
    if (in_dialogue) steps.press(scan::F1);
    steps.close().press(scan::F4);
    const Outcome out = run(steps);
    EXPECT_TRUE(out.exited) << in_dialogue;
    EXPECT_EQ(out.status, 1) << in_dialogue;
  }
}

std::vector<int> shown_with_list;

// Keeps the first presented frame that shows the list's "Mouse" heading in yellow somewhere.
void presented() {
  if (shown_with_list.empty() && support::shows_glyphs_somewhere("Mouse", 14))
    shown_with_list = support::screen_pixels();
}

TEST_F(Desktop, HelpListShowsAndTheKeyThatClosesItDoesNothingElse) {
  write_file("rom.bin", counting(300));
  Steps before;
  before.load("rom.bin").press(scan::F4);
  run(before);
  const auto expected = support::screen_pixels();
  const auto at = address;
  // F9 would quit, '.' and F4 step to the next shape.
  for (const bool extended : {true, false}) {
    for (const int code : extended ? std::vector<int>{scan::F9, scan::F4} : std::vector<int>{'.'}) {
      Steps with_list = before;
      with_list.key('?');
      if (extended) {
        with_list.press(code);
      } else {
        with_list.key(code);
      }
      shown_with_list.clear();
      Options options;
      options.presented = presented;
      const Outcome out = run(with_list, options);
      EXPECT_FALSE(out.exited) << code;
      ASSERT_FALSE(shown_with_list.empty()) << code << ": the list was never shown";
      EXPECT_NE(shown_with_list, expected) << code;
      EXPECT_EQ(support::screen_pixels(), expected) << code;
      EXPECT_EQ(address, at) << code;
    }
  }
}

TEST(KeyHelpList, NamesEveryKeyOfTheBuildAndTheMouseAndDesktopActions) {
  const std::vector<platform::OverlayLine> lines = key_help_lines();
  const support::KeyList list = support::read_key_list(lines);
  for (const char* key :
       {"F1", "F3", "F4", ".", "F5", "F6", "F9", "Up", "Down", "Right", "Left", "?", "left button",
        "right click", "wheel", "drop a file", "close window"}) {
    EXPECT_TRUE(list.names(key)) << key;
  }
  EXPECT_EQ(list.names("F7") && list.names("F8"), settings::has_address_prompt);
  EXPECT_EQ(list.names("F2"), settings::f2_waits_for_key);
  EXPECT_TRUE(list.says(settings::v010 ? "vexview10 FILE" : "vexview FILE"));
}

}  // namespace
// Every line of the list is on the screen: a line past the box's foot would be left out. A list
// longer than the box is paged, each page under the title and with its page line.
TEST(KeyHelpList, FitsOneBox) {
  const std::vector<platform::OverlayLine> lines = key_help_lines();
  const platform::ListPages list = platform::command_list_pages(lines);
  std::size_t shown = 0;
  for (const std::vector<platform::OverlayLine>& page : list.pages) {
    EXPECT_LE(page.size() + (list.numbered ? 1 : 0),
              static_cast<std::size_t>(platform::overlay_line_room()));
    shown += page.size() - (list.numbered ? 2 : 0);
  }
  EXPECT_EQ(shown + (list.numbered ? 2 : 0), lines.size());
}

}  // namespace vexview
#include "platform/text_overlay.h"
