// Scenario tests of the '?' list: it is drawn over the screen, the key that closes it does
// nothing else (a character or both codes of an extended key), and the screen comes back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor_settings.h"
#include "editor/globals.h"
#include "editor/key_help.h"
#include "editor/scenario.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

std::vector<int> shown_with_list;

// Keeps the first presented frame that shows the list's "Mouse" heading in yellow somewhere.
void presented() {
  if (!shown_with_list.empty()) return;
  for (int y = 0; y + 8 <= 480; ++y) {
    for (int x = 0; x + 5 * 8 <= 640; ++x) {
      if (support::shows_glyphs(x, y, "Mouse", 14)) {
        shown_with_list = support::screen_pixels();
        return;
      }
    }
  }
}

using KeyHelp = InTempFolder;

TEST_F(KeyHelp, ShowsTheListAndTheClosingKeyOnlyPutsTheScreenBack) {
  struct Closing {
    const char* what;
    bool extended;
    int code;
  };
  // F10 would erase every shape and 'h' would redraw with the moves hidden, F8 delete the shape.
  for (const Closing closing : {Closing{"F10", true, scan::F10}, Closing{"h", false, 'h'},
                                Closing{"F8", true, scan::F8}, Closing{"?", false, '?'}}) {
    Script before;
    drag(rest(before, rest_x, rest_y, 1), 230, 240, 300, 232, left);
    Script with_list = before;
    run_editor(rest(before, rest_x, rest_y, 2));
    const std::vector<int> expected = support::screen_pixels();

    with_list.key('?');
    if (closing.extended)
      with_list.extended(closing.code);
    else
      with_list.key(closing.code);
    rest(with_list, rest_x, rest_y, 2);
    shown_with_list.clear();
    Options options;
    options.presented = presented;
    const Outcome out = run_editor(with_list, options);
    EXPECT_FALSE(out.exited) << closing.what;
    ASSERT_FALSE(shown_with_list.empty()) << closing.what << ": the list was never shown";
    EXPECT_NE(shown_with_list, expected) << closing.what;
    EXPECT_EQ(support::screen_pixels(), expected) << closing.what;
    EXPECT_EQ(last_vector[0], 2) << closing.what;
    EXPECT_EQ(hidden, 0) << closing.what;
  }
}

// The keys a line's first column names: "F3 / F4" names F3 and F4.
std::vector<std::string> keys_named(std::string_view text) {
  std::vector<std::string> keys;
  std::string column(text.substr(0, std::min<std::size_t>(15, text.size())));
  while (!column.empty() && column.back() == ' ') column.pop_back();
  for (std::size_t from = 0; from <= column.size();) {
    const std::size_t slash = column.find(" / ", from);
    keys.push_back(column.substr(from, slash == std::string::npos ? slash : slash - from));
    if (slash == std::string::npos) break;
    from = slash + 3;
  }
  return keys;
}

TEST(KeyHelpList, NamesEveryKeyOfTheBuildAndTheMouseAndDesktopActions) {
  std::vector<std::string> named;
  std::string all;
  for (const auto& line : key_help_lines()) {
    for (const std::string& key : keys_named(line.text)) named.push_back(key);
    all += std::string(line.text) + "\n";
  }
  auto listed = [&](const std::string& key) {
    return std::find(named.begin(), named.end(), key) != named.end();
  };
  for (const char* key :
       {"F1",        "F2",         "F3",          "F4",          "F5",          "F6",
        "F7",        "F8",         "F9",          "F10",         "Delete",      "Left",
        "Right",     "space",      "e",           "c",           "p",           "o",
        "h",         "a",          ".",           "?",           "Ctrl+Z",      "Ctrl+Y",
        "left drag", "right drag", "left button", "drop a file", "close window"}) {
    EXPECT_TRUE(listed(key)) << key;
  }
  EXPECT_EQ(listed("@"), settings::has_turned_copy);
  EXPECT_NE(all.find("Ctrl+Shift+Z"), std::string::npos);
  EXPECT_NE(all.find("Save changes to NAME? (y/n/Esc)"), std::string::npos);
  EXPECT_NE(all.find(settings::version_16 ? "vexdraw16 FILE" : "vexdraw FILE"), std::string::npos);
  EXPECT_NE(all.find("without asking"), std::string::npos);  // F9
}

}  // namespace
}  // namespace vexdraw
