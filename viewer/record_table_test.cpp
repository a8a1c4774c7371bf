// Scenario tests of the viewer's `t` table: the records at the address as this build's walk takes
// them (a record that is not a vector marked, and its end flag ignored where the walk skips it),
// paged with Page Down and Page Up, and closed by a key that does nothing else.
#include "viewer/record_table_view.h"

#include <string>
#include <vector>

#include "g80/record_table.h"
#include "tests/support/key_list.h"
#include "tests/support/screen_checks.h"
#include "viewer/state.h"
#include "viewer/viewer_key_help.h"
#include "viewer/viewer_scenario.h"

namespace vexview {
namespace {

using namespace testing;

class RecordTable : public Scenario {
 protected:
  void TearDown() override { set_start_file(""); }
};

// At 4: a line, a record with high byte 4 and the end flag, a move with the end flag, then a
// line that only a walk past that end would take.
const Bytes shape = {0,    0,    0,    0,    0x7F, 0x0B, 0xFF, 0x03, 0xFF, 0x0B,
                     0x00, 0x04, 0x80, 0x06, 0x00, 0x01, 0x7F, 0x0B, 0x00, 0x02};

TEST_F(RecordTable, RowsFollowTheWalkOfThisBuild) {
  put(0, shape);
  address = 4;
  const std::vector<std::string> rows = record_table_rows();
  ASSERT_EQ(rows.size(), settings::skip_invalid_records ? 3u : 2u);
  EXPECT_EQ(rows[0], "  0 7F 0B FF 03  11 1023 white         on");
  if (settings::skip_invalid_records) {
    EXPECT_EQ(rows[1], "  1 FF 0B 00 04  11 1024 white         on  not a vector: end flag ignored");
    EXPECT_EQ(rows[2], "  2 80 06 00 01   6  256 black         off ends on a move");
  } else {
    EXPECT_EQ(rows[1], "  1 FF 0B 00 04  11 1024 white         on  not a vector");
  }
  address = static_cast<std::int16_t>(settings::image_size - 4);  // one record left
  EXPECT_EQ(record_table_rows().size(), 1u);
}

std::vector<std::string> pages_seen;
bool heads_seen = false;
void note_page() {
  heads_seen |= support::shows_glyphs_somewhere(g80::record_table_heads, 14);
  for (const char* page : {"page 1 of ", "page 2 of ", "page 3 of "}) {
    if (support::shows_glyphs_somewhere(page, 14)) {
      if (pages_seen.empty() || pages_seen.back() != page) pages_seen.push_back(page);
      return;
    }
  }
}

TEST_F(RecordTable, PagesAndTheClosingKeyDoesNothingElse) {
  // An image of zeros: no record ends the walk, so the table runs to the image's end.
  write_file("zero.bin", Bytes(64, 0));
  set_start_file("zero.bin");
  const Outcome plain = run(Steps{}.press(scan::Up));
  const std::vector<int> expected = support::screen_pixels();
  pages_seen.clear();
  heads_seen = false;
  Options options;
  options.presented = note_page;
  const Outcome out = run(Steps{}
                              .key('t')
                              .press(scan::PageDown)
                              .press(scan::PageDown)
                              .press(scan::PageUp)
                              .press(scan::F4)  // closes the table, and is no step to a shape
                              .press(scan::Up),
                          options);
  EXPECT_FALSE(out.exited);
  EXPECT_TRUE(heads_seen);
  EXPECT_EQ(pages_seen,
            (std::vector<std::string>{"page 1 of ", "page 2 of ", "page 3 of ", "page 2 of "}));
  EXPECT_EQ(address, 1);  // only Up moved it
  // The same screen as Up alone gives, apart from where the console's trace lines went.
  const std::vector<int> after = support::screen_pixels();
  EXPECT_EQ(support::without_console_rows(after, expected),
            support::without_console_rows(expected, after));
  EXPECT_EQ(out.titles.back(), plain.titles.back());
}

TEST(RecordTableHelp, TheKeyListNamesTAndTheRefusedDrawing) {
  const support::KeyList list = support::read_key_list(key_help_lines());
  EXPECT_TRUE(list.names("t"));
  EXPECT_TRUE(list.says("Page Down"));
  EXPECT_TRUE(list.says(".svg"));
}

}  // namespace
}  // namespace vexview
