// The command table's dispatch runs the one row of a code and kind in this build, and its '?'
// list keeps the table's order under the group headings and pages to fit the box at any length.
#include "platform/command_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "tests/support/screen_checks.h"

namespace platform {
namespace {

std::string ran;

void run_a() { ran += "a"; }
void run_f1() { ran += "F1"; }
void run_b() { ran += "b"; }

// ';' is 59, the scan code of F1: a character and an extended key of one code are two keys.
constexpr Command table[] = {
    {"Mouse", "left drag", "left drag  a line"},
    {"Keys", "a", "a          the a key", 'a', false, run_a},
    {"Keys", "F1", "F1 / F2    the F keys", scan::F1, true, run_f1},
    {"Mouse", "", "           the line goes on"},
    {"Keys", "b", "b          not in this build", 'b', false, run_b, "other"},
    {"Keys", "c", "c          this build's only", 'c', false, run_b, "prog"},
    {"Keys", "F2", "", scan::F2, true, nullptr},
    {"Desktop", "drop", "drop       a file"},
};

TEST(CommandTable, RunsTheRowOfTheCodeAndKindInThisBuildOnly) {
  struct Case {
    const char* name;
    int code;
    bool extended;
    bool found;
    const char* runs;
  };
  constexpr Case cases[] = {
      {"a character", 'a', false, true, "a"},
      {"an extended key", scan::F1, true, true, "F1"},
      {"the character of F1's code", ';', false, false, ""},
      {"the extended key of a's code", 'a', true, false, ""},
      {"a row of the other build", 'b', false, false, ""},
      {"a row of this build only", 'c', false, true, "b"},
      {"a row with no action", scan::F2, true, false, ""},
      {"no row", 'z', false, false, ""},
  };
  for (const Case& c : cases) {
    ran.clear();
    EXPECT_EQ(run_command({"prog", table}, c.code, c.extended), c.found) << c.name;
    EXPECT_EQ(ran, c.runs) << c.name;
  }
}

TEST(CommandTable, ListsTheLinesOfThisBuildUnderTheirGroupsInTheTablesOrder) {
  std::vector<std::string> shown;
  for (const OverlayLine& line : command_list("prog: keys and mouse", {"prog", table}))
    shown.push_back((line.heading ? "# " : "") + std::string(line.text));
  const std::vector<std::string> expected = {
      "# prog: keys and mouse",
      "",
      "# Mouse",
      "left drag  a line",
      "           the line goes on",
      "",
      "# Keys",
      "a          the a key",
      "F1 / F2    the F keys",
      "c          this build's only",
      "",
      "# Desktop",
      "drop       a file",
  };
  EXPECT_EQ(shown, expected);
}

// Every page fits the box, page line included, and the pages hold every line once, in order,
// each page under the title; a list that fits is shown whole, with no page line.
TEST(CommandTable, PagesFitTheBoxAtEveryLength) {
  const std::size_t room = static_cast<std::size_t>(overlay_line_room());
  std::vector<std::string> texts;
  for (std::size_t n = 0; n <= 3 * room + 5; ++n) texts.push_back("line " + std::to_string(n));
  for (std::size_t rows = 0; rows <= 3 * room + 5; ++rows) {
    std::vector<OverlayLine> lines = {{"prog: keys and mouse", true}, {""}};
    for (std::size_t k = 0; k < rows; ++k) lines.push_back({texts[k]});
    const ListPages list = command_list_pages(lines);
    ASSERT_FALSE(list.pages.empty()) << rows;
    if (lines.size() <= room) {
      ASSERT_EQ(list.pages.size(), 1u) << rows;
      EXPECT_FALSE(list.numbered) << rows;
      EXPECT_EQ(list.pages[0].size(), lines.size()) << rows;
      continue;
    }
    EXPECT_TRUE(list.numbered) << rows;
    std::size_t next = 2;
    for (const std::vector<OverlayLine>& page : list.pages) {
      EXPECT_LE(page.size() + 1, room) << rows;
      ASSERT_GT(page.size(), 2u) << rows;
      EXPECT_EQ(page[0].text, lines[0].text) << rows;
      EXPECT_EQ(page[1].text, "") << rows;
      for (std::size_t k = 2; k < page.size(); ++k, ++next) {
        ASSERT_LT(next, lines.size()) << rows;
        EXPECT_EQ(page[k].text, lines[next].text) << rows;
      }
    }
    EXPECT_EQ(next, lines.size()) << rows;
  }
}

// The doc tables hold both configurations' lines, the key column apart, a line that goes on
// joined to its row, a row of one configuration marked, and the characters that would end a
// cell or start a tag escaped.
TEST(CommandTable, DocTablesHoldEveryLineOfBothConfigurations) {
  constexpr Command rows[] = {
      {"Keys", "a", "a / b          one | two", 'a', false, run_a},
      {"Keys", "", "               <and on>"},
      {"Keys", "b", "", 'b', false, run_b},
      {"Keys", "c", "c              R&D", 'c', false, run_b, "prog10"},
      {"Desktop", "drop", "drop a file    load it"},
  };
  EXPECT_EQ(markdown_command_table(rows),
            "| | key | what it does |\n"
            "|---|---|---|\n"
            "| Keys | a / b | one \\| two <and on> |\n"
            "|  | c | R&D (prog10 only) |\n"
            "| Desktop | drop a file | load it |\n");
  EXPECT_EQ(html_command_table(rows),
            "<tr><td>Keys</td><td>a / b</td><td>one | two &lt;and on&gt;</td></tr>\n"
            "<tr><td></td><td>c</td><td>R&amp;D (prog10 only)</td></tr>\n"
            "<tr><td>Desktop</td><td>drop a file</td><td>load it</td></tr>\n");
}

bool first_row_shown = false, last_row_shown = false, page_line_shown = false;

void presented() {
  first_row_shown = first_row_shown || support::shows_glyphs_somewhere("row 0 of the list", 15);
  last_row_shown = last_row_shown || support::shows_glyphs_somewhere("row 59 of the list", 15);
  page_line_shown = page_line_shown || support::shows_glyphs_somewhere("page 2 of 2", 14);
}

// A list longer than the box shows its first page, Page Down the next, whose last row is the
// list's last; the key after them closes it, and the key after that is the program's.
std::vector<std::string> long_texts;
std::vector<OverlayLine> long_list;
int code_after_list = -1;

void show_long_list() {
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  show_command_list(long_list);
  code_after_list = getch();
}

TEST(CommandTable, ALongListIsShownAPageAtATime) {
  long_texts.clear();
  for (int k = 0; k < 60; ++k) long_texts.push_back("row " + std::to_string(k) + " of the list");
  long_list = {{"prog: keys and mouse", true}, {""}};
  for (const std::string& text : long_texts) long_list.push_back({text});
  first_row_shown = last_row_shown = page_line_shown = false;
  code_after_list = -1;
  headless::Options options;
  options.presented = presented;
  headless::run(headless::Script{}.extended(scan::PageDown).key('x').key('z'), show_long_list,
                options);
  EXPECT_TRUE(first_row_shown);
  EXPECT_TRUE(last_row_shown);
  EXPECT_TRUE(page_line_shown);
  EXPECT_EQ(code_after_list, 'z');
}

}  // namespace
}  // namespace platform
