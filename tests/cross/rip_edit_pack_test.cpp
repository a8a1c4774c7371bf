// What the editor says of a ripped bank's map is what vexpack --into does with it. vexrip makes
// the bank and its map from an image with a record that no whole-pixel point gives back; the
// editor's real loop runs on the headless backend, edits the bank and saves it with Ctrl+S; then
// vexpack --into packs it. A shape the title says outgrows its room is refused for it (no free
// range is given), and after an edit that fits, every record is what the `t` table says: the
// bytes it marks as kept from the image, or else the bytes its row shows as e writes them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/main_loop.h"
#include "editor/scenario.h"
#include "editor/shape_table.h"
#include "g80/record.h"
#include "platform/keyboard.h"
#include "tests/support/child_process.h"

namespace {

using namespace vexdraw::testing;
namespace scan = platform::scan;

constexpr int inexact_index = 3;

// Two shapes: shape 0 at 0000, 11 records that the encoder made from a zig-zag of whole-pixel
// points down and to the right, record 3 replaced by an 8-pixel vector at 45 degrees, which no
// whole-pixel point gives back; shape 1 at 002C, 3 records.
std::string two_shape_image() {
  const std::int16_t zigzag[][2] = {{224, 232}, {224, 242}, {234, 242}, {234, 252},
                                    {244, 252}, {244, 262}, {254, 262}, {254, 272},
                                    {264, 272}, {264, 282}, {274, 282}, {274, 292}};
  std::string image;
  const auto add = [&image](const g80::Record& r) { image.append(r.begin(), r.end()); };
  for (int k = 1; k < 12; ++k)
    add(k - 1 == inexact_index ? g80::Record{0x75, 0x08, 0x80, 0x00}
                               : g80::compute_record(zigzag[k - 1][0], zigzag[k - 1][1],
                                                     zigzag[k][0], zigzag[k][1], 15, k == 11));
  add(g80::compute_record(224, 232, 244, 232, 15, false));
  add(g80::compute_record(244, 232, 244, 252, 15, false));
  add(g80::compute_record(244, 252, 224, 232, 15, true));
  return image;
}

support::ChildResult pack_into() {
  return support::run_child(
      {VEXPACK, "--into", "image.bin", "--map", "bank.map", "bank.g80", "out.bin"});
}

// The four bytes of a `t` row ("  3 75 08 80 00 ...") or of its kept mark ("kept as 75 08 80
// 00"), as the image holds them.
std::string row_bytes(const std::string& text) {
  unsigned b[4] = {};
  EXPECT_EQ(std::sscanf(text.c_str(), "%x %x %x %x", &b[0], &b[1], &b[2], &b[3]), 4) << text;
  return {static_cast<char>(b[0]), static_cast<char>(b[1]), static_cast<char>(b[2]),
          static_cast<char>(b[3])};
}

using RipEditPack = InTempFolder;

TEST_F(RipEditPack, TheTitleAndTheTableSayWhatVexpackIntoDoes) {
  write_file("image.bin", two_shape_image());
  const support::ChildResult ripped = support::run_child({VEXRIP, "image.bin", "bank.g80"});
  ASSERT_EQ(ripped.status, 0) << ripped.err;
  vexdraw::set_start_file("bank.g80");

  // Grown past its room and saved: with no free range, --into refuses it.
  Script grow;
  rest(grow, rest_x, rest_y, 2);
  drag(grow, 230, 232, 300, 300, left);
  rest(grow, rest_x, rest_y, 2).key(platform::ctrl('s'));
  rest(grow, rest_x, rest_y, 2);
  const Outcome grown = run_editor(grow);
  EXPECT_NE(grown.titles.back().find(" - 12 of 11 records, outgrows its room - "),
            std::string::npos)
      << grown.titles.back();
  const support::ChildResult refused = pack_into();
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("it needs 12 records, more than the 11 of its room"),
            std::string::npos)
      << refused.err;

  // The last point put elsewhere instead: the shape fits, and --into writes what `t` shows.
  Script move;
  rest(move, rest_x, rest_y, 2).extended(scan::Delete);  // the grown point off
  rest(move, rest_x, rest_y, 2).extended(scan::Delete);  // the last point off ...
  rest(move, rest_x, rest_y, 2);
  drag(move, 230, 232, 300, 300, left);  // ... and one put elsewhere
  rest(move, rest_x, rest_y, 2).key(platform::ctrl('s'));
  rest(move, rest_x, rest_y, 2);
  const Outcome moved = run_editor(move);
  vexdraw::set_start_file("");
  EXPECT_NE(moved.titles.back().find(" - shape 0 - 11 of 11 records - "), std::string::npos)
      << moved.titles.back();
  const std::vector<std::string> rows = vexdraw::shape_table_rows();
  ASSERT_EQ(rows.size(), 11u);
  const support::ChildResult packed = pack_into();
  ASSERT_EQ(packed.status, 0) << packed.err;
  const std::string image = read_file("image.bin"), out = read_file("out.bin");
  ASSERT_EQ(out.size(), image.size());
  int marked = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::size_t mark = rows[r].find("kept as ");
    const std::string bytes =
        row_bytes(mark == std::string::npos ? rows[r].substr(4) : rows[r].substr(mark + 8));
    EXPECT_EQ(out.substr(4 * r, 4), bytes) << rows[r];
    marked += mark != std::string::npos;
  }
  EXPECT_EQ(marked, 1);
  EXPECT_NE(rows[inexact_index].find("kept as 75 08 80 00"), std::string::npos);
  EXPECT_NE(out.substr(40, 4), image.substr(40, 4));  // the last record, to the moved point
  EXPECT_EQ(out.substr(44), image.substr(44));        // shape 1 as it was
}

}  // namespace
