// Scenario tests of the '?' list: it is drawn over the screen, the key that closes it does
// nothing else (a character or both codes of an extended key), and the screen comes back exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_settings.h"
#include "editor/globals.h"
#include "editor/key_help.h"
#include "editor/keys.h"
#include "editor/scenario.h"
#include "platform/command_table.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/text_overlay.h"
#include "tests/support/key_list.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

std::vector<int> shown_with_list;

// Keeps the first presented frame that shows the list's "Mouse" heading in yellow somewhere.
void presented() {
  if (shown_with_list.empty() && support::shows_glyphs_somewhere("Mouse", 14))
    shown_with_list = support::screen_pixels();
}

using KeyHelp = InTempFolder;

TEST_F(KeyHelp, ShowsTheListAndTheClosingKeyOnlyPutsTheScreenBack) {
  // F10 would erase every shape and 'h' would redraw with the moves hidden, F8 delete the shape.
  constexpr support::TestKey closings[] = {
      {"F10", true, scan::F10}, {"h", false, 'h'}, {"F8", true, scan::F8}, {"?", false, '?'}};
  for (const support::TestKey& closing : closings) {
    Script before;
    drag(rest(before, rest_x, rest_y, 1), 230, 240, 300, 232, left);
    Script with_list = before;
    run_editor(rest(before, rest_x, rest_y, 2));
    const std::vector<int> expected = support::screen_pixels();

    rest(support::press(with_list.key('?'), closing), rest_x, rest_y, 2);
    shown_with_list.clear();
    Options options;
    options.presented = presented;
    const Outcome out = run_editor(with_list, options);
    EXPECT_FALSE(out.exited) << closing.name;
    ASSERT_FALSE(shown_with_list.empty()) << closing.name << ": the list was never shown";
    EXPECT_NE(shown_with_list, expected) << closing.name;
    EXPECT_EQ(support::screen_pixels(), expected) << closing.name;
    EXPECT_EQ(last_vector[0], 2) << closing.name;
    EXPECT_EQ(hidden, 0) << closing.name;
  }
}

TEST(KeyHelpList, NamesEveryKeyOfTheBuildAndTheMouseAndDesktopActions) {
  const std::vector<platform::OverlayLine> lines = key_help_lines();
  const support::KeyList list = support::read_key_list(lines);
  for (const char* key :
       {"F1",        "F2",         "F3",          "F4",          "F5",          "F6",
        "F7",        "F8",         "F9",          "F10",         "Delete",      "Left",
        "Right",     "space",      "e",           "c",           "p",           "o",
        "h",         "a",          ".",           "?",           "Ctrl+Z",      "Ctrl+Y",
        "left drag", "right drag", "left button", "drop a file", "close window"}) {
    EXPECT_TRUE(list.names(key)) << key;
  }
  EXPECT_EQ(list.names("@"), settings::has_turned_copy);
  EXPECT_TRUE(list.says("Ctrl+Shift+Z"));
  EXPECT_TRUE(list.says("Save changes to NAME? (y/n/Esc)"));
  EXPECT_TRUE(list.says(settings::version_16 ? "vexdraw16 FILE" : "vexdraw FILE"));
  EXPECT_TRUE(list.says("without asking"));  // F9
}

TEST(KeyHelpList, NamesTheSaveToTheBanksOwnFile) {
  const support::KeyList list = support::read_key_list(key_help_lines());
  EXPECT_TRUE(list.names("Ctrl+S"));
  EXPECT_TRUE(list.says("save the bank to its file"));
}

TEST(KeyHelpList, NamesThePointEditsAndTheirKeys) {
  const std::vector<platform::OverlayLine> lines = key_help_lines();
  const support::KeyList list = support::read_key_list(lines);
  for (const char* key : {"Ctrl+left", "Shift+left", "Ctrl+right", "Tab", "Shift+Tab", "n"})
    EXPECT_TRUE(list.names(key)) << key;
  EXPECT_TRUE(list.says("Shift+right"));
  EXPECT_TRUE(list.says("selected point"));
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

// The list names the key of every command the dispatch runs in this build.
TEST(KeyHelpList, NamesEveryKeyOfTheCommandTable) {
  const support::KeyList list = support::read_key_list(key_help_lines());
  const std::vector<std::string_view> keys = platform::command_keys(command_table());
  for (const std::string_view key : keys) EXPECT_TRUE(list.names(std::string(key))) << key;
}

}  // namespace vexdraw
