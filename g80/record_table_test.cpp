// The rows of the record table: every field in its column, the colour names through CLUT and
// the codes no editor colour writes.
#include "g80/record_table.h"

#include <gtest/gtest.h>

namespace g80 {
namespace {

TEST(RecordTable, RowsShowBytesLengthAngleColourBeamAndWarning) {
  // The rows cover the warnings and the odd fields: an angle above 1023 (07 10 is 1808), a colour
  // code without a name, and a wrapped length, where 300 pixels store 301 - 256 = 45.
  const struct {
    Record record;
    std::string warning;
    const char* row;
  } cases[] = {
      {{0xFF, 0x0B, 0xFF, 0x03}, "", "  0 FF 0B FF 03  11 1023 white         on"},
      {{0x05, 0x01, 0x00, 0x03},
       std::string(coincide_warning),
       "  0 05 01 00 03   1  768 blue          on  points coincide"},
      {{0x80, 0x65, 0xFF, 0x00},
       std::string(move_ends_warning),
       "  0 80 65 FF 00 101  255 black         off ends on a move"},
      {{0x67, 0x00, 0x10, 0x07},
       std::string(not_a_vector_warning),
       "  0 67 00 10 07   0 1808 light magenta on  not a vector"},
      {{0x03, 0x2D, 0x00, 0x01},
       wrap_warning(300),
       "  0 03 2D 00 01  45  256 code 01       on  wraps: 300 px"},
  };
  for (const auto& c : cases) EXPECT_EQ(record_row(0, c.record, c.warning), c.row);
  // The index is right-aligned in three places, so two digits leave one space in front.
  EXPECT_EQ(record_row(98, {0x7E, 0, 0, 0}).substr(0, 3), " 98");
  // The heads stand over their columns.
  const std::string row = record_row(7, {0x7F, 0x0B, 0xFF, 0x03});
  EXPECT_EQ(row.find("7F"), record_table_heads.find("bytes"));
  EXPECT_EQ(row.find("white"), record_table_heads.find("colour"));
  EXPECT_EQ(row.find("on"), record_table_heads.find("beam"));
  // The angle column is one wider than its head and both are right-aligned, so their ends are
  // compared instead of their starts: 20 + 4 and 21 + 3 both give 24.
  EXPECT_EQ(row.find("1023") + 4, record_table_heads.find("ang") + 3);
}

TEST(RecordTable, EveryEditorColourHasItsName) {
  const char* names[] = {"black",     "blue",          "green",       "cyan",
                         "red",       "magenta",       "brown",       "light grey",
                         "dark grey", "light blue",    "light green", "light cyan",
                         "light red", "light magenta", "yellow",      "white"};
  for (std::size_t i = 0; i < CLUT.size(); ++i) {
    EXPECT_EQ(record_colour_name(CLUT[i]), names[i]);
    // Setting bits 7 and 0 must not change the name, which depends on bits 6..1 alone.
    EXPECT_EQ(record_colour_name(CLUT[i] | end_flag | beam_on), names[i]);
  }
  // 0x7C >> 1 is 0x3E, a code outside the editor's palette.
  EXPECT_EQ(record_colour_name(0x7C), "code 3E");
}

}  // namespace
}  // namespace g80
