// Scenario tests of the `t` table: the current shape's records as `e` writes them, paged with
// Page Down and Page Up, closed by any other key that then does nothing else; the warnings of
// its rows; and the title's count of wrapping vectors.
#include "editor/shape_table.h"
#include "editor/bank_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_settings.h"
#include "editor/editor_title.h"
#include "editor/globals.h"
#include "editor/key_help.h"
#include "editor/main_loop.h"
#include "editor/scenario.h"
#include "g80/bank_text.h"
#include "g80/record_table.h"
#include "platform/keyboard.h"
#include "tests/support/key_list.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

// Shape 0: 60 points from the start point, a 300-pixel line first (its length wraps), then a
// point on the one before it, then 5-pixel lines back towards the start, the last point a move.
std::string long_shape_bank() {
  g80::Bank made = g80::Bank::fresh();
  auto& points = made.points[0];
  int k = 1;
  points[k][0] = 224 + 300, points[k][1] = 232, points[k][2] = 15, ++k;
  points[k][0] = 524, points[k][1] = 232, points[k][2] = 4, ++k;
  for (; k < 59; ++k)
    points[k][0] = static_cast<int16>(524 - 5 * (k - 2)), points[k][1] = 232, points[k][2] = 2;
  points[k][0] = 240, points[k][1] = 232, points[k][2] = 0, ++k;
  made.counts[0] = static_cast<int16>(k);
  return g80::bank_text(made);
}

// The pages seen in the presented frames, in order, each once when it comes.
std::vector<std::string> pages_seen;
void note_page() {
  for (const char* page : {"page 1 of 2", "page 2 of 2"}) {
    if (support::shows_glyphs_somewhere(page, 14)) {
      if (pages_seen.empty() || pages_seen.back() != page) pages_seen.push_back(page);
      return;
    }
  }
}

using ShapeTable = InTempFolder;

TEST_F(ShapeTable, RowsCarryTheWarningsOfTheirRecords) {
  write_file("long.g80", long_shape_bank());
  set_start_file("long.g80");
  Script script;
  run_editor(rest(script, rest_x, rest_y, 2));
  set_start_file("");
  const std::vector<std::string> rows = shape_table_rows();
  ASSERT_EQ(rows.size(), 59u);
  // 300 pixels store 45 (0x2D); the vector to the same place stores length 1.
  EXPECT_EQ(rows[0], "  0 7F 2D FF 00  45  255 white         on  wraps: 300 px");
  EXPECT_EQ(rows[1], "  1 41 01 00 03   1  768 red           on  points coincide");
  EXPECT_EQ(rows[2].find("wraps"), std::string::npos);
  EXPECT_EQ(rows[2].find("  2 11 "), 0u);
  EXPECT_NE(rows[58].find("black         off ends on a move"), std::string::npos);
  EXPECT_EQ(rows[58].substr(0, 6), " 58 80");
  EXPECT_EQ(wrapping_vector_count(), 1);
}

TEST_F(ShapeTable, PagesWithPageDownAndUpAndAnyOtherKeyClosesDoingNothingElse) {
  write_file("long.g80", long_shape_bank());
  // Each would change the bank or the view: F8 deletes the shape, 'h' shows the moves, Delete
  // removes the last point, 't' would show the table again.
  constexpr support::TestKey closings[] = {
      {"F8", true, scan::F8}, {"h", false, 'h'}, {"Delete", true, scan::Delete}, {"t", false, 't'}};
  for (const support::TestKey& closing : closings) {
    set_start_file("long.g80");
    Script plain;
    run_editor(rest(plain, rest_x, rest_y, 3));
    const std::vector<int> expected = support::screen_pixels();

    Script script;
    rest(script, rest_x, rest_y, 2).key('t');
    rest(script, rest_x, rest_y, 1).extended(scan::PageDown);
    rest(script, rest_x, rest_y, 1).extended(scan::PageDown);  // past the last page: stays
    rest(script, rest_x, rest_y, 1).extended(scan::PageUp);
    rest(script, rest_x, rest_y, 1).extended(scan::PageUp);  // before the first: stays
    rest(support::press(rest(script, rest_x, rest_y, 1), closing), rest_x, rest_y, 2);
    pages_seen.clear();
    Options options;
    options.presented = note_page;
    const Outcome out = run_editor(script, options);
    set_start_file("");
    EXPECT_FALSE(out.exited) << closing.name;
    EXPECT_EQ(pages_seen, (std::vector<std::string>{"page 1 of 2", "page 2 of 2", "page 1 of 2"}))
        << closing.name;
    EXPECT_EQ(support::screen_pixels(), expected) << closing.name;
    EXPECT_EQ(last_vector[0], 60) << closing.name;
    EXPECT_EQ(hidden, 0) << closing.name;
    EXPECT_EQ(out.titles.back().find(" - 1 wrapping vector"),
              out.titles.back().size() - std::string(" - 1 wrapping vector").size())
        << closing.name;
  }
}

bool first_row_seen = false, heads_seen = false, empty_seen = false;
void note_rows() {
  first_row_seen |= support::shows_glyphs_somewhere("  0 FF 0B FF 03  11 1023 white", 15);
  heads_seen |= support::shows_glyphs_somewhere(g80::record_table_heads, 14);
  empty_seen |= support::shows_glyphs_somewhere("(no records", 15);
}

TEST_F(ShapeTable, ShowsTheUnscaledRecordsOfTheCurrentShape) {
  // A 10-pixel line up, drawn on shape 1: in vexdraw16 too the table shows the stored length
  // (e's bytes), not the half-size preview's.
  Script script;
  rest(script, rest_x, rest_y, 2).extended(scan::F4);
  rest(script, rest_x, rest_y, 2).key('t');
  rest(script, rest_x, rest_y, 2).key(27);
  rest(script, rest_x, rest_y, 2).extended(scan::F3);
  drag(rest(script, rest_x, rest_y, 2), 230, 232, 300, 232, left);  // shape 0: its own line
  const std::string bank = [] {
    g80::Bank made = g80::Bank::fresh();
    made.points[1][1][0] = 224, made.points[1][1][1] = 222, made.points[1][1][2] = 15;
    made.counts[1] = 2;
    return g80::bank_text(made);
  }();
  write_file("one.g80", bank);
  set_start_file("one.g80");
  first_row_seen = heads_seen = empty_seen = false;
  Options options;
  options.presented = note_rows;
  const Outcome out = run_editor(script, options);
  set_start_file("");
  EXPECT_TRUE(first_row_seen);
  EXPECT_TRUE(heads_seen);
  EXPECT_FALSE(empty_seen);
  EXPECT_EQ(last_vector[0], 2);  // the key that closed the table was only that
  EXPECT_EQ(out.titles.back().find("wrapping"), std::string::npos);

  // A shape without vectors says so.
  Script empty;
  rest(empty, rest_x, rest_y, 2).key('t');
  rest(empty, rest_x, rest_y, 2).key(' ');
  rest(empty, rest_x, rest_y, 2);
  first_row_seen = heads_seen = empty_seen = false;
  run_editor(empty, options);
  EXPECT_TRUE(empty_seen);
  EXPECT_TRUE(heads_seen);
}

TEST(ShapeTableHelp, TheKeyListNamesTAndTheDroppedDrawing) {
  const support::KeyList list = support::read_key_list(key_help_lines());
  EXPECT_TRUE(list.names("t"));
  EXPECT_TRUE(list.says("Page Down"));
  EXPECT_TRUE(list.says(".svg"));
}

TEST(ShapeTableTitle, CountsTheWrappingVectorsOfTheCurrentShape) {
  start_editor();
  set_shape({{224, 232, 0}, {524, 232, 15}, {224, 232, 3}, {230, 232, 3}});
  EXPECT_EQ(wrapping_vector_count(), 2);
  EXPECT_TRUE(window_title().ends_with(" - moves off - 2 wrapping vectors")) << window_title();
  set_shape({{224, 232, 0}, {478, 232, 15}, {224, 232, 3}});  // 254 pixels: no wrap
  EXPECT_TRUE(window_title().ends_with(" - moves off")) << window_title();
}

}  // namespace
}  // namespace vexdraw
