// Scenario tests of the map beside a ripped bank: a bank ripped with its map, loaded, shows the
// current shape's room in the title; a shape grown past its room says so at once in the title
// and the `t` table; the table marks the record that vexpack --into keeps as the image has it; a
// map that is missing or does not read shows no room, and the table reads the map again.
#include "editor/bank_map.h"
#include "editor/bank_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_settings.h"
#include "editor/globals.h"
#include "editor/main_loop.h"
#include "editor/scenario.h"
#include "editor/shape_table.h"
#include "g80/bank_text.h"
#include "g80/record.h"
#include "g80/shape_rip.h"
#include "platform/keyboard.h"
#include "romtools/rom_map.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

const std::string program = settings::version_16 ? "vexdraw16" : "vexdraw";
const std::string start_settings = " - grid 3 - turn 0 - moves off";

// The record that no whole-pixel point gives back: an 8-pixel vector at 45 degrees.
constexpr g80::Record inexact = {0x75, 0x08, 0x80, 0x00};
constexpr int inexact_index = 3;

// A ROM image of two shapes: shape 0 at 0000, 11 records that the encoder made from a zig-zag
// of whole-pixel points down and to the right (so that the rip's points after the inexact record
// stay clear of y = 0), record 3 replaced by the inexact one; shape 1 at 002C, 3 records.
std::string two_shape_image() {
  const int zigzag[][2] = {{224, 232}, {224, 242}, {234, 242}, {234, 252}, {244, 252}, {244, 262},
                           {254, 262}, {254, 272}, {264, 272}, {264, 282}, {274, 282}, {274, 292}};
  std::string image;
  const auto add = [&image](const g80::Record& r) { image.append(r.begin(), r.end()); };
  for (int k = 1; k < 12; ++k) {
    const g80::Record r = g80::compute_record(
        static_cast<int16>(zigzag[k - 1][0]), static_cast<int16>(zigzag[k - 1][1]),
        static_cast<int16>(zigzag[k][0]), static_cast<int16>(zigzag[k][1]), 15, k == 11);
    add(k - 1 == inexact_index ? inexact : r);
  }
  add(g80::compute_record(224, 232, 244, 232, 15, false));
  add(g80::compute_record(244, 232, 244, 252, 15, false));
  add(g80::compute_record(244, 252, 224, 232, 15, true));
  return image;
}

// The bank and map vexrip makes of it, made by the same pieces (g80's rip and romtools' map):
// image.bin, then bank.g80 and, beside it, bank.map. Returns how many records are not exact.
int rip_image() {
  const std::string image = two_shape_image();
  write_file("image.bin", image);
  const std::size_t starts[] = {0, 0x2C, image.size()};
  g80::Bank ripped_bank = g80::Bank::fresh();
  std::vector<romtools::MappedShape> map;
  int not_exact = 0;
  for (int s = 0; s < 2; ++s) {
    std::vector<g80::Record> records;
    for (std::size_t at = starts[s]; at < starts[s + 1]; at += 4)
      records.push_back(
          {static_cast<std::uint8_t>(image[at]), static_cast<std::uint8_t>(image[at + 1]),
           static_cast<std::uint8_t>(image[at + 2]), static_cast<std::uint8_t>(image[at + 3])});
    const g80::RippedShape ripped = g80::rip_shape(records);
    ripped.place(ripped_bank, s);
    not_exact += ripped.not_exact;
    map.push_back(romtools::mapped_shape(s, static_cast<std::uint32_t>(starts[s]),
                                         std::move(records), ripped_bank));
  }
  write_file("bank.g80", g80::bank_text(ripped_bank));
  write_file("bank.map", romtools::map_text(map));
  return not_exact;
}

// The titles without the count of wrapping vectors that ends some: the point the rip makes of
// the inexact record is not what these tests are about.
std::vector<std::string> without_wraps(std::vector<std::string> titles) {
  for (std::string& title : titles)
    if (const std::size_t at = title.find(" wrapping vector"); at != std::string::npos)
      title.erase(title.rfind(" - ", at));
  return titles;
}

// What the `t` table showed while it was open.
bool outgrown_seen = false, kept_seen = false;
void note_table() {
  outgrown_seen |=
      support::shows_glyphs_somewhere("bank.map: 12 of 11 records, outgrows its room", 14);
  kept_seen |= support::shows_glyphs_somewhere("kept as 75 08 80 00", 15);
}

using BankMap = InTempFolder;

TEST_F(BankMap, ARippedBankShowsItsRoomAndAShapeGrownPastItSaysSo) {
  EXPECT_EQ(rip_image(), 1);
  set_start_file("bank.g80");
  Script script;
  rest(script, rest_x, rest_y, 2);
  drag(script, 230, 232, 300, 300, left);  // one more line point: 12 records
  rest(script, rest_x, rest_y, 2).key('t');
  rest(script, rest_x, rest_y, 2).key(27);
  rest(script, rest_x, rest_y, 2).extended(scan::F4);  // shape 1, mapped
  rest(script, rest_x, rest_y, 2).extended(scan::F4);  // shape 2, neither mapped nor drawn
  rest(script, rest_x, rest_y, 2);
  drag(script, 230, 232, 300, 300, left);  // drawn: not in the map
  rest(script, rest_x, rest_y, 2);
  outgrown_seen = kept_seen = false;
  Options options;
  options.presented = note_table;
  const Outcome out = run_editor(script, options);
  set_start_file("");
  const std::string bank = program + " - bank.g80";
  EXPECT_EQ(without_wraps(out.titles),
            (std::vector<std::string>{
                bank + " - shape 0 - 11 of 11 records" + start_settings,
                bank + "* - shape 0 - 12 of 11 records, outgrows its room" + start_settings,
                bank + "* - shape 1 - 3 of 3 records" + start_settings,
                bank + "* - shape 2" + start_settings,
                bank + "* - shape 2 - 1 record, not in the map" + start_settings,
            }));
  EXPECT_TRUE(outgrown_seen);
  EXPECT_TRUE(kept_seen);
  EXPECT_EQ(last_vector[0], 13);

  // The rows of the grown shape: the inexact record marked, and no other.
  current = 0;
  const std::vector<std::string> rows = shape_table_rows();
  ASSERT_EQ(rows.size(), 12u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const bool marked = rows[r].ends_with("kept as 75 08 80 00");
    EXPECT_EQ(marked, r == inexact_index) << rows[r];
    if (r != inexact_index) {
      EXPECT_EQ(rows[r].find("kept"), std::string::npos) << rows[r];
    }
  }
}

TEST_F(BankMap, NoRoomIsShownWithoutAMapThatReads) {
  rip_image();
  const std::string map = read_file("bank.map");
  const struct {
    const char* name;
    std::string map;           // the content of bank.map; empty: no such file; "/": a folder
    std::string console_says;  // after the load
  } cases[] = {
      {"no map", "", ""},
      {"not a map", "shape 0 at 0000\n",
       "bank.map is not a shape map: it does not start with 'vex shape map 2' or 'vex shape map "
       "1'; the rooms of the ROM image are not shown.\n"},
      {"a bad line", "vex shape map 2\nshape 0 at 0000 room 1: 7F0BFF03 7F0BFF00\n",
       "bank.map is not a shape map: line 2: a room of 1 records does not hold its 2; the rooms "
       "of the ROM image are not shown.\n"},
      {"a folder", "/",
       "bank.map cannot be read (Is a directory); the rooms of the ROM image are not shown.\n"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("bank.map");
    if (c.map == "/")
      std::filesystem::create_directory("bank.map");
    else if (!c.map.empty())
      write_file("bank.map", c.map);
    set_start_file("bank.g80");
    Script script;
    const Outcome out = run_editor(rest(script, rest_x, rest_y, 2));
    set_start_file("");
    EXPECT_EQ(without_wraps(out.titles).back(), program + " - bank.g80 - shape 0" + start_settings)
        << c.name;
    EXPECT_TRUE(bank_map_name().empty()) << c.name;
    EXPECT_NE(out.console.find(c.console_says), std::string::npos) << c.name << out.console;
    if (c.console_says.empty()) {
      EXPECT_EQ(out.console.find("map"), std::string::npos) << c.name << out.console;
    }
  }

  // A map of the first version: the rooms are its records.
  std::filesystem::remove("bank.map");
  write_file("bank.map",
             "vex shape map 1\nshape 0 at 0000: " + map.substr(map.find(':') + 2, 99) + "\n");
  set_start_file("bank.g80");
  Script script;
  const Outcome out = run_editor(rest(script, rest_x, rest_y, 2));
  set_start_file("");
  EXPECT_EQ(without_wraps(out.titles).back(),
            program + " - bank.g80 - shape 0 - 11 of 11 records" + start_settings);
}

// What the map beside the bank becomes while the editor is open, written at the first frame;
// and whether the table's line under its title showed `map_line`.
std::string (*rewrite)(std::string) = nullptr;
std::string map_line;
bool rewritten = false, map_line_seen = false;
void rewrite_map_once() {
  if (!rewritten) write_file("bank.map", rewrite(read_file("bank.map")));
  rewritten = true;
  map_line_seen |= support::shows_glyphs_somewhere(map_line, 14);
}

TEST_F(BankMap, TheTableReadsTheMapAgain) {
  const struct {
    const char* name;
    std::string (*rewrite)(std::string);
    std::string room_after;  // in the title once the table has been shown
    std::string map_line;
  } cases[] = {
      {"a round of --into moved shape 0 to a room of 12",
       [](std::string map) {
         return map.replace(map.find("at 0000 room 11:"), 16, "at 0100 room 12:");
       },
       " - 11 of 12 records", "bank.map: 11 of 12 records"},
      {"the map no longer reads", [](std::string) { return std::string("vex shape map 3\n"); }, "",
       "bank.map is not a shape map: it does not start with"},
  };
  for (const auto& c : cases) {
    rip_image();
    set_start_file("bank.g80");
    Script script;
    rest(script, rest_x, rest_y, 2).key('t');
    rest(script, rest_x, rest_y, 2).key(27);
    rest(script, rest_x, rest_y, 2);
    rewrite = c.rewrite;
    map_line = c.map_line;
    rewritten = map_line_seen = false;
    Options options;
    options.presented = rewrite_map_once;
    const Outcome out = run_editor(script, options);
    set_start_file("");
    const std::string shape = program + " - bank.g80 - shape 0";
    EXPECT_EQ(without_wraps(out.titles),
              (std::vector<std::string>{shape + " - 11 of 11 records" + start_settings,
                                        shape + c.room_after + start_settings}))
        << c.name;
    EXPECT_TRUE(map_line_seen) << c.name;
  }
}

}  // namespace
}  // namespace vexdraw
