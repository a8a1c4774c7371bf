// vexrip and vexpack --into, run as processes: images that the encoder made come back exact;
// images of arbitrary records come back byte for byte through an unchanged rip; an edited shape
// changes only its own bytes, into e's bytes for it; new shapes go into free ranges; padding and
// short tails are no shapes; and every refusal and bad input ends with its message and nothing
// written.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "g80/bank_text.h"
#include "g80/shape_records.h"
#include "romtools/round_trip_fixtures.h"
#include "tests/support/tool_test.h"

namespace {

namespace fs = std::filesystem;
using round_trip::arbitrary_image;
using round_trip::drawn_bank;

using VexripTest = round_trip::RoundTripTest;

TEST_F(VexripTest, ImagesTheEncoderMadeComeBackAsExactPointsEveryOne) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    write_bank("drawn.g80", drawn_bank(seed));
    // The table is of no interest here, so it goes to /dev/null and not to standard output.
    ASSERT_EQ(run(VEXPACK, {"drawn.g80", "drawn.bin", "/dev/null"}).status, 0);
    const ToolResult ripped = rip({"drawn.bin", "rip.g80"});
    ASSERT_EQ(ripped.status, 0) << ripped.err;
    // The bracket matters: only the line of a shape with inexact records has "not exact (", while
    // the totals line always has "not exact:".
    EXPECT_EQ(ripped.out.find("not exact ("), std::string::npos) << ripped.out;
    EXPECT_NE(ripped.out.find(" records, 0 not exact: rip.g80 and rip.map\n"), std::string::npos);
    ASSERT_EQ(run(VEXPACK, {"rip.g80", "again.bin", "/dev/null"}).status, 0);
    // Equal bytes show that the ripped points encode to the same records, which the report alone
    // only claims.
    EXPECT_EQ(bytes_of("again.bin"), bytes_of("drawn.bin"));
  }
}

TEST_F(VexripTest, ArbitraryRecordsComeBackByteForByteThroughAnUnchangedRip) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    fixture("rom.bin", arbitrary_image(seed));
    const ToolResult ripped = rip({"rom.bin", "rip.g80"});
    ASSERT_EQ(ripped.status, 0) << ripped.err;
    const std::string map = read_text(folder / "rip.map");
    const ToolResult packed = into("rom.bin", "rip.g80", "out.bin");
    ASSERT_EQ(packed.status, 0) << packed.err << packed.out;
    EXPECT_EQ(bytes_of("out.bin"), bytes_of("rom.bin"));
    EXPECT_EQ(read_text(folder / "rip.map"), map);
    EXPECT_EQ(read_text(folder / "out.map"), map);
  }
}

// The map names each shape's number, address and bytes; the report each shape's records and
// what is not exact; a shape moved whole (as the editor's o does) is unchanged.
TEST_F(VexripTest, MapAndReportOfASmallImage) {
  fixture("small.bin", {0x7F, 0x0B, 0xFF, 0x03, 0xFF, 0x0B, 0xFF, 0x00,  // 10 up, 10 right
                        0x83, 0x0B, 0x00, 0x00});  // 10 up at angle 0, colour code 1
  const ToolResult ripped = rip({"small.bin", "small.g80"});
  EXPECT_EQ(ripped.status, 0);
  EXPECT_EQ(ripped.out,
            "shape 0 at 0000: 2 records, all exact\n"
            "shape 1 at 0008: 1 record, 1 not exact (steps 1, colours 1, not vectors 0, end flags "
            "0), largest difference: angle 1, length 1, drawn 0.00 pixels\n"
            "2 shapes, 3 records, 1 not exact: small.g80 and small.map\n");
  EXPECT_EQ(ripped.err, "");
  EXPECT_EQ(read_text(folder / "small.map"),
            "vex shape map 2\nshape 0 at 0000 room 2: 7F0BFF03 FF0BFF00\n"
            "points 0: 224,232,0 224,222,15 234,222,15\n"
            "shape 1 at 0008 room 1: 830B0000\npoints 1: 224,232,0 224,221,1\n");
  g80::Bank bank = read_bank_file("small.g80");
  EXPECT_EQ(bank.counts[0], 3);
  EXPECT_EQ((std::vector<int>{bank.points[0][1][0], bank.points[0][1][1], bank.points[0][1][2]}),
            (std::vector<int>{224, 222, 15}));
  EXPECT_EQ(bank.counts[2], 1);
  for (int k = 0; k < 3; ++k) bank.points[0][k][0] += 7, bank.points[0][k][1] += 3;
  write_bank("moved.g80", bank);
  fs::rename(folder / "small.map", folder / "rip.map");
  const ToolResult packed =
      into("small.bin", "moved.g80", "out.bin", {"--base", "4000"}, "table.inc");
  EXPECT_EQ(packed.status, 0) << packed.err;
  EXPECT_EQ(bytes_of("out.bin"), bytes_of("small.bin"));
  EXPECT_EQ(packed.out,
            "2 shapes: 0 changed, 0 placed, 2 unchanged; 0 records rewritten, 0 kept: out.bin and "
            "out.map\n");
  EXPECT_EQ(read_text(folder / "table.inc"),
            "; vexpack: 2 shapes, 12 bytes, base h'4000\n\t.dw\th'4000\t; shape 0, records 2\n"
            "\t.dw\th'4008\t; shape 1, records 1\n");
}

// One edited point changes only its own shape's bytes, into what e writes for it; the map then
// holds them, so that the next round starts from the new image with the same map.
TEST_F(VexripTest, AnEditedPointChangesOnlyItsShapesBytesIntoEsBytes) {
  write_bank("drawn.g80", drawn_bank(3));
  ASSERT_EQ(run(VEXPACK, {"drawn.g80", "drawn.bin", "/dev/null"}).status, 0);
  ASSERT_EQ(rip({"drawn.bin", "rip.g80"}).status, 0);
  g80::Bank bank = read_bank_file("rip.g80");
  const int edited = 5;
  // Points 2 and 3 are edited below, so the shape needs at least four points.
  ASSERT_GT(bank.counts[edited], 3);
  // Moving point 2 changes the vector that ends there and the one that leaves it, records 1 and 2.
  // The colour of point 3 belongs to record 2 as well, so no other record is touched.
  bank.points[edited][2][0] += 4;
  bank.points[edited][2][1] -= 2;
  bank.points[edited][3][2] = 12;
  write_bank("edited.g80", bank);
  const std::string map_before = read_text(folder / "rip.map");
  const ToolResult packed = into("drawn.bin", "edited.g80", "out.bin", {}, "table.inc");
  ASSERT_EQ(packed.status, 0) << packed.err;
  // The expected bytes come from the encoder itself, run on the edited bank.
  const g80::ShapeRecords records = g80::shape_records(bank, edited);
  unsigned address = 0;
  ASSERT_EQ(std::sscanf(map_before.c_str() + map_before.find("\nshape 5 at "),
                        "\nshape 5 at %4X:", &address),
            1);
  EXPECT_NE(read_text(folder / "table.inc").find("; shape 5, records"), std::string::npos);
  Bytes expected = bytes_of("drawn.bin");
  // The number of points did not change, so the records fill the same bytes as before, 4 each from
  // the address in the map.
  for (int k = 0; k < records.count; ++k)
    std::copy(records.records[k].begin(), records.records[k].end(),
              expected.begin() + address + 4 * k);
  EXPECT_EQ(bytes_of("out.bin"), expected);
  // Without this check an edit that encoded to the old bytes would let the test pass without
  // proving anything.
  EXPECT_NE(expected, bytes_of("drawn.bin"));
  // The second round: the same bank into the new image changes nothing more.
  ASSERT_EQ(into("out.bin", "edited.g80", "out.bin").status, 0);
  EXPECT_EQ(bytes_of("out.bin"), expected);
}

// The bank's other shapes go back to back into the free ranges, in shape order, each where it
// fits; the table and the rewritten map name them.
TEST_F(VexripTest, NewShapesFillTheFreeRanges) {
  Bytes image{0x7F, 0x0B, 0xFF, 0x03, 0xFF, 0x0B, 0xFF, 0x00};
  image.resize(64, 0x00);
  fixture("rom.bin", image);
  ASSERT_EQ(rip({"--at", "0", "rom.bin", "rip.g80", "rip.map"}).status, 0);
  g80::Bank bank = read_bank_file("rip.g80");
  for (const int s : {3, 9}) {
    bank.counts[s] = static_cast<std::int16_t>(s == 3 ? 4 : 2);  // 3 and 1 records
    for (int k = 1; k < bank.counts[s]; ++k)
      bank.points[s][k][0] = static_cast<std::int16_t>(224 + 10 * k), bank.points[s][k][2] = 9;
  }
  write_bank("more.g80", bank);
  const ToolResult packed =
      into("rom.bin", "more.g80", "rom.bin", {"--free", "10-1B", "--free", "0x20-3f"}, "table.inc");
  ASSERT_EQ(packed.status, 0) << packed.err;
  Bytes expected = image;
  const auto put = [&](int s, std::size_t at) {
    for (const g80::Record& r : g80::shape_records(bank, s))
      std::copy(r.begin(), r.end(), expected.begin() + static_cast<std::ptrdiff_t>(at)), at += 4;
  };
  put(3, 0x10);  // 12 bytes fill 10-1B
  put(9, 0x20);  // no room left there
  EXPECT_EQ(bytes_of("rom.bin"), expected);
  EXPECT_EQ(read_text(folder / "table.inc"),
            "; vexpack: 3 shapes, 64 bytes, base h'0000\n\t.dw\th'0000\t; shape 0, records 2\n"
            "\t.dw\th'0010\t; shape 3, records 3\n\t.dw\th'0020\t; shape 9, records 1\n");
  EXPECT_EQ(packed.out,
            "shape 3 at 0010, placed in a free range: 3 records rewritten, 0 kept; room 3 "
            "records, 0 left\n"
            "shape 9 at 0020, placed in a free range: 1 record rewritten, 0 kept; room 1 record, "
            "0 left\n"
            "3 shapes: 0 changed, 2 placed, 1 unchanged; 4 records rewritten, 0 kept: rom.bin and "
            "rip.map\n");
  // The map is the image's: it names the placed shapes and keeps what is left of the ranges.
  const std::string map = read_text(folder / "rip.map");
  EXPECT_NE(map.find("\nshape 3 at 0010 room 3: "), std::string::npos) << map;
  EXPECT_NE(map.find("\nshape 9 at 0020 room 1: "), std::string::npos) << map;
  EXPECT_TRUE(map.ends_with("\nfree 0024-003F\n")) << map;
  // The patched image and its map are where the next round starts: nothing changes.
  ASSERT_EQ(into("rom.bin", "more.g80", "again.bin").status, 0);
  EXPECT_EQ(bytes_of("again.bin"), expected);
}

TEST_F(VexripTest, ShapesPastTheBankOrLongerThanAShapeAreLeftOutAndNamed) {
  Bytes image;
  // These 100 records have no end flag, so the shape runs on into the record added next. It takes
  // 404 bytes, and the one after it starts at 0194.
  for (int k = 0; k < 100; ++k) image.insert(image.end(), {0x7F, 0x02, 0x00, 0x01});
  image.insert(image.end(), {0xFF, 0x02, 0x00, 0x01});  // a shape of 101 records at 0000
  // Each of the 80 records is a shape of its own. The 78th is at 0194 + 77 * 4 = 02C8, so those at
  // 02CC and 02D0 find the bank full.
  for (int s = 0; s < 80; ++s) image.insert(image.end(), {0xFF, 0x0B, 0x00, 0x02});
  fixture("many.bin", image);
  const ToolResult ripped = rip({"many.bin", "many.g80"});
  EXPECT_EQ(ripped.status, 0);
  EXPECT_EQ(ripped.err,
            "vexrip: warning: 1 shape of more than 99 records left out, at 0000\n"
            "vexrip: warning: 2 shapes after the 78th left out, at 02CC, 02D0\n");
  // The overlong shape took no number, so the one at 0194 is shape 0.
  EXPECT_NE(ripped.out.find("shape 0 at 0194: 1 record, all exact\n"), std::string::npos);
  EXPECT_NE(ripped.out.find("shape 77 at 02C8: 1 record, all exact\n78 shapes"), std::string::npos);
}

// The shapes and free ranges a map names: "0000" for a shape there, "free 0008-00CF" for a
// range.
std::vector<std::string> map_places(const std::string& map) {
  std::vector<std::string> places;
  for (std::size_t at = 0; at < map.size();) {
    const std::size_t end = map.find('\n', at);
    const std::string line = map.substr(at, end - at);
    at = end == std::string::npos ? map.size() : end + 1;
    int shape = 0;
    unsigned address = 0;
    if (std::sscanf(line.c_str(), "shape %d at %4X", &shape, &address) == 2) {
      char text[8];
      std::snprintf(text, sizeof text, "%.4X", address);
      places.emplace_back(text);
    } else if (line.starts_with("free ")) {
      places.push_back(line);
    }
  }
  return places;
}

// Padding of records 00000000 or FFFFFFFF at a would-be shape's start is split off: no shape
// of it, the shape after it where it starts, neighbouring padding one free range that the report
// and the map name. A tail shorter than a record is no shape, named in a warning.
TEST_F(VexripTest, PaddingAndShortTailsAreNoShapes) {
  const Bytes two{0x7F, 0x0B, 0xFF, 0x03, 0xFF, 0x0B, 0xFF, 0x00};  // 10 up, 10 right
  const Bytes one{0xFF, 0x0B, 0x00, 0x02};
  const auto of = [](std::initializer_list<Bytes> parts) {
    Bytes image;
    for (const Bytes& p : parts) image.insert(image.end(), p.begin(), p.end());
    return image;
  };
  const Bytes zeros8(8, 0x00), ones8(8, 0xFF);
  const struct {
    const char* what;
    Bytes image;
    std::vector<std::string> places;  // shapes and free ranges, as the map lists them
    const char* warning;
  } cases[] = {
      {"zeros after", of({two, Bytes(200, 0x00)}), {"0000", "free 0008-00CF"}, ""},
      {"0xFF after", of({two, Bytes(40, 0xFF)}), {"0000", "free 0008-002F"}, ""},
      {"zeros between", of({two, Bytes(16, 0x00), one}), {"0000", "0018", "free 0008-0017"}, ""},
      {"0xFF between", of({two, ones8, one}), {"0000", "0010", "free 0008-000F"}, ""},
      {"zeros and 0xFF side by side: one range",
       of({two, zeros8, ones8, one}),
       {"0000", "0018", "free 0008-0017"},
       ""},
      {"padding first, between and after",
       of({zeros8, two, ones8, one, Bytes(12, 0x00)}),
       {"0008", "0018", "free 0000-0007", "free 0010-0017", "free 001C-0027"},
       ""},
      {"padding inside a shape's records, after an end flag that the walk does not honour",
       of({{0x7F, 0x0B, 0xFF, 0x03}, ones8, one}),
       {"0000", "000C"},
       ""},
      {"a tail of 3 bytes",
       of({two, {0x01, 0x02, 0x03}}),
       {"0000"},
       "vexrip: warning: the 3 bytes at 0008 are shorter than a record: no shape\n"},
      {"a tail of 1 byte",
       of({two, one, {0xFF}}),
       {"0000", "0008"},
       "vexrip: warning: the 1 byte at 000C is shorter than a record: no shape\n"},
      {"a tail after padding",
       of({two, zeros8, {0xFF, 0xFF}}),
       {"0000", "free 0008-000F"},
       "vexrip: warning: the 2 bytes at 0010 are shorter than a record: no shape\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fixture("rom.bin", c.image);
    const ToolResult ripped = rip({"rom.bin", "rip.g80"});
    ASSERT_EQ(ripped.status, 0) << ripped.err;
    EXPECT_EQ(ripped.err, c.warning);
    EXPECT_EQ(map_places(read_text(folder / "rip.map")), c.places);
    int shapes = 0;
    for (const std::string& place : c.places) {
      if (place.starts_with("free ")) {
        unsigned from = 0, to = 0;
        ASSERT_EQ(std::sscanf(place.c_str(), "free %4X-%4X", &from, &to), 2);
        EXPECT_NE(ripped.out.find("\n" + place + ": " + std::to_string(to - from + 1) +
                                  " bytes of padding\n"),
                  std::string::npos)
            << ripped.out;
      } else {
        EXPECT_NE(ripped.out.find("shape " + std::to_string(shapes++) + " at " + place + ": "),
                  std::string::npos)
            << ripped.out;
      }
    }
    EXPECT_NE(ripped.out.find("\n" + std::to_string(shapes) + " shape"), std::string::npos)
        << ripped.out;
    EXPECT_EQ(read_bank_file("rip.g80").counts[shapes], 1);  // no shape after the last
  }
}

// Padding of zeros and of 0xFF after and between shapes is no shape and becomes the map's free
// ranges, which --free takes and which vexpack --into takes without it: new shapes go there.
TEST_F(VexripTest, PaddingAfterAndBetweenShapesIsFreeForNewShapes) {
  const Bytes two{0x7F, 0x0B, 0xFF, 0x03, 0xFF, 0x0B, 0xFF, 0x00};
  const Bytes one{0xFF, 0x0B, 0x00, 0x02};
  for (const std::uint8_t between : {0x00, 0xFF}) {
    const std::uint8_t after = between == 0x00 ? 0xFF : 0x00;
    SCOPED_TRACE(between);
    Bytes image = two;                                  // shape 0 at 0000
    image.resize(0x18, between);                        // padding 0008-0017
    image.insert(image.end(), one.begin(), one.end());  // shape 1 at 0018
    image.resize(0x34, after);                          // padding 001C-0033
    fixture("rom.bin", image);
    const ToolResult ripped = rip({"rom.bin", "rip.g80"});
    ASSERT_EQ(ripped.status, 0) << ripped.err;
    EXPECT_NE(ripped.out.find("\n2 shapes, 3 records"), std::string::npos) << ripped.out;
    EXPECT_EQ(map_places(read_text(folder / "rip.map")),
              (std::vector<std::string>{"0000", "0018", "free 0008-0017", "free 001C-0033"}));
    g80::Bank bank = read_bank_file("rip.g80");
    for (const int s : {2, 3}) {  // 3 records and 5: the second does not fit what the first leaves
      bank.counts[s] = static_cast<std::int16_t>(s == 2 ? 4 : 6);
      for (int k = 1; k < bank.counts[s]; ++k)
        bank.points[s][k][0] = static_cast<std::int16_t>(224 + 10 * k), bank.points[s][k][2] = 9;
    }
    write_bank("more.g80", bank);
    Bytes expected = image;
    const auto put = [&](int s, std::size_t at) {
      for (const g80::Record& r : g80::shape_records(bank, s))
        std::copy(r.begin(), r.end(), expected.begin() + static_cast<std::ptrdiff_t>(at)), at += 4;
    };
    put(2, 0x08);
    put(3, 0x1C);
    const ToolResult given =
        into("rom.bin", "more.g80", "given.bin", {"--free", "8-17", "--free", "1C-33"});
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(bytes_of("given.bin"), expected);
    EXPECT_NE(given.out.find("shape 2 at 0008, placed in a free range"), std::string::npos)
        << given.out;
    EXPECT_NE(given.out.find("shape 3 at 001C, placed in a free range"), std::string::npos)
        << given.out;
    EXPECT_EQ(map_places(read_text(folder / "given.map")),
              (std::vector<std::string>{"0000", "0018", "0008", "001C", "free 0014-0017",
                                        "free 0030-0033"}));
    // Without --free, the map's free ranges are the ones taken.
    const ToolResult by_map = into("rom.bin", "more.g80", "by_map.bin");
    ASSERT_EQ(by_map.status, 0) << by_map.err;
    EXPECT_EQ(bytes_of("by_map.bin"), expected);
    EXPECT_EQ(read_text(folder / "by_map.map"), read_text(folder / "given.map"));
  }
}

class VexripRefusalTest : public VexripTest {
 protected:
  void SetUp() override {
    // Shape 0 of two records, whose second is not a vector but carries an end flag, so that
    // shape 1 starts inside it; then shape 2, a short one.
    image_ = {0x7F, 0x0B, 0xFF, 0x03, 0x80, 0x00, 0x00, 0x09, 0xFF, 0x0B, 0xFF, 0x00,
              0x7F, 0x0B, 0x00, 0x02, 0xFF, 0x0B, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00};
    fixture("rom.bin", image_);
    ASSERT_EQ(rip({"--at", "0,8,C", "rom.bin", "rip.g80"}).status, 0);
    map_ = read_text(folder / "rip.map");
    ASSERT_EQ(map_,
              "vex shape map 2\nshape 0 at 0000 room 3: 7F0BFF03 80000009 FF0BFF00\n"
              "points 0: 224,232,0 224,222,15 224,222,0 234,222,15\n"
              "shape 1 at 0008 room 1: FF0BFF00\npoints 1: 224,232,0 234,232,15\n"
              "shape 2 at 000C room 2: 7F0B0002 FF0B0003\npoints 2: 224,232,0 224,242,15 "
              "214,242,15\n");
    bank_ = read_bank_file("rip.g80");
    fixture("old.bin", as_bytes("old image"));
    fixture("empty.bin", {});
    fixture("bank.txt", as_bytes("2\n224\n232\n0\n230\n232\n15\n"));
    fixture("other.map", as_bytes("vex shape map 1\nshape 0 at FFF0: 7F0BFF03\n"));
    fixture("bad.map", as_bytes("vex shape map 1\nshape 0 at 00: 7F0BFF03\n"));
    fixture("text.map", as_bytes("hello\n"));
  }

  // What a bank changed by `change` gets from vexpack --into rom.bin.
  ToolResult changed(const std::function<void(g80::Bank&)>& change,
                     std::vector<std::string> more = {}) {
    // The change is made to a copy, so the cases do not build on each other.
    g80::Bank bank = bank_;
    change(bank);
    write_bank("changed.g80", bank);
    return into("rom.bin", "changed.g80", "old.bin", more);
  }

  // The refused runs of vexrip name new.g80 as the bank, and new.map is the map name made from it,
  // so neither may exist.
  void expect_nothing_written(const std::string& what) {
    EXPECT_EQ(bytes_of("rom.bin"), image_) << what;
    EXPECT_EQ(read_text(folder / "old.bin"), "old image") << what;
    EXPECT_EQ(read_text(folder / "rip.map"), map_) << what;
    EXPECT_FALSE(fs::exists(folder / "new.g80")) << what;
    EXPECT_FALSE(fs::exists(folder / "new.map")) << what;
  }

  Bytes image_;
  std::string map_;
  g80::Bank bank_;
};

TEST_F(VexripRefusalTest, VexpackIntoRefusesWhatItCannotPutBack) {
  // The point is written at the index of the old count, so the count must go up last. Shape 4 has
  // only its start point and gets one record; shape 2 goes from two records to three.
  const auto add_point = [](int s) {
    return [s](g80::Bank& b) {
      b.points[s][b.counts[s]][0] = 300, b.points[s][b.counts[s]][1] = 100;
      b.points[s][b.counts[s]][2] = 15, ++b.counts[s];
    };
  };
  // Point 1 ends the first vector, so for shape 1 this changes its only record, at 0008, which
  // shape 0 holds as well.
  const auto move_point = [](int s) { return [s](g80::Bank& b) { b.points[s][1][0] += 3; }; };
  // The free ranges lie close to what would fit. A record needs 4 bytes: 14-16 has only 3, 14-18
  // goes one past the last address 17, and 10-17 covers the second record of shape 2.
  const struct {
    const char* what;
    std::function<void(g80::Bank&)> change;
    std::vector<std::string> more;
    const char* message;
  } cases[] = {
      {"more records than its room",
       add_point(2),
       {},
       "vexpack: shape 2 at 000C is changed but cannot be written: it needs 3 records, more than "
       "the 2 of its room; nothing was written\n"},
      {"bytes shared",
       move_point(1),
       {},
       "vexpack: shape 1 at 0008 is changed but cannot be written: its bytes are shared with "
       "shape 0 at 0000, which it would overwrite; nothing was written\n"},
      {"no vector left",
       [](g80::Bank& b) { b.reset_shape(2); },
       {},
       "vexpack: shape 2 at 000C is changed but cannot be written: it has no vector now, and a "
       "shape cannot be taken out of the image; nothing was written\n"},
      {"a new shape and no free range",
       add_point(4),
       {},
       "vexpack: shape 4 (1 records) is not in rip.map and no --free range is given for it; "
       "nothing was written\n"},
      {"a new shape that does not fit",
       add_point(4),
       {"--free", "14-16"},
       "vexpack: shape 4 (1 records) is not in rip.map and does not fit in what is left of the "
       "--free ranges; nothing was written\n"},
      {"a free range over a mapped shape",
       add_point(4),
       {"--free", "10-17"},
       "vexpack: --free 0010-0017 overlaps shape 2 at 000C of the map; nothing was written\n"},
      {"a free range past the end",
       add_point(4),
       {"--free", "14-18"},
       "vexpack: --free 0014-0018 passes the end of rom.bin (24 bytes); the image does not grow; "
       "nothing was written\n"},
      {"two free ranges over each other",
       add_point(4),
       {"--free", "14-17", "--free", "16-17"},
       "vexpack: --free 0016-0017 overlaps --free 0014-0017; nothing was written\n"},
      {"a backward free range",
       add_point(4),
       {"--free", "17-14"},
       "vexpack: --free needs a range FROM-TO of hexadecimal addresses, FROM not above TO, not "
       "'17-14'\n"},
  };
  for (const auto& c : cases) {
    const ToolResult result = changed(c.change, c.more);
    EXPECT_EQ(result.status, 1) << c.what;
    // The whole error stream is compared, so an additional warning would fail the case as well.
    EXPECT_EQ(result.err, c.message) << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    expect_nothing_written(c.what);
  }
}

TEST_F(VexripRefusalTest, BadInputsAndSameFilesAreRefused) {
  Bytes changed_image = image_;
  changed_image[13] = 0x0C;
  fixture("changed.bin", changed_image);
  fixture("long.bin", Bytes(65537, 0x80));
  fixture("hundred.bin", Bytes(400, 0x01));  // one shape of 100 records, without an end flag
  fixture("zeros.bin", Bytes(400, 0x00));
  fixture("ones.bin", Bytes(48, 0xFF));
  for (const int size : {1, 2, 3})
    fixture("tiny" + std::to_string(size) + ".bin", Bytes(size, 0x7F));
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {VEXRIP, {"empty.bin", "new.g80"}, "vexrip: empty.bin is empty; nothing to rip\n"},
      {VEXRIP,
       {"bank.txt", "new.g80"},
       "vexrip: bank.txt holds only numbers, as a shape bank does: it is not a ROM image; nothing "
       "was written\n"},
      {VEXRIP,
       {"long.bin", "new.g80"},
       "vexrip: long.bin is longer than 65536 bytes, more than a ROM address space holds; nothing "
       "was written\n"},
      {VEXRIP,
       {"hundred.bin", "new.g80"},
       "vexrip: warning: 1 shape of more than 99 records left out, at 0000\nvexrip: hundred.bin "
       "has no shape of at most 99 records; nothing was written\n"},
      {VEXRIP,
       {"zeros.bin", "new.g80"},
       "vexrip: zeros.bin holds only padding (records of four bytes 00 or FF), no shape; nothing "
       "was written\n"},
      {VEXRIP,
       {"ones.bin", "new.g80"},
       "vexrip: ones.bin holds only padding (records of four bytes 00 or FF), no shape; nothing "
       "was written\n"},
      {VEXRIP,
       {"tiny1.bin", "new.g80"},
       "vexrip: tiny1.bin holds no whole record (1 byte, a record is 4); nothing to rip\n"},
      {VEXRIP,
       {"tiny3.bin", "new.g80"},
       "vexrip: tiny3.bin holds no whole record (3 bytes, a record is 4); nothing to rip\n"},
      {VEXRIP,
       {"--at", "FFFFFFFF", "rom.bin", "new.g80"},
       "vexrip: address FFFFFFFF is past the end of rom.bin (24 bytes): no record starts there; "
       "nothing was written\n"},
      {VEXRIP,
       {"--at", "0,FFFFFFFC", "rom.bin", "new.g80"},
       "vexrip: address FFFFFFFC is past the end of rom.bin (24 bytes): no record starts there; "
       "nothing was written\n"},
      {VEXRIP,
       {"--at", "FFFFFFFE", "rom.bin", "new.g80"},
       "vexrip: address FFFFFFFE is past the end of rom.bin (24 bytes): no record starts there; "
       "nothing was written\n"},
      {VEXRIP,
       {"--at", "0,15", "rom.bin", "new.g80"},
       "vexrip: address 15 is past the end of rom.bin (24 bytes): no record starts there; nothing "
       "was written\n"},
      {VEXRIP,
       {"--at", "0,x", "rom.bin", "new.g80"},
       "vexrip: --at needs hexadecimal addresses separated by commas, not '0,x'\n"},
      {VEXRIP, {"missing.bin", "new.g80"}, "vexrip: missing.bin: No such file or directory\n"},
      {VEXRIP,
       {"rom.bin", "./rom.bin"},
       "vexrip: the ROM image rom.bin and the shape bank ./rom.bin are the same file; nothing was "
       "written\n"},
      {VEXRIP,
       {"rom.bin", "new.g80", "new.g80"},
       "vexrip: the shape bank new.g80 and the map new.g80 are the same file; nothing was "
       "written\n"},
      {VEXRIP,
       {"rom.bin", "rip.map.g80", "rom.bin"},
       "vexrip: the ROM image rom.bin and the map rom.bin are the same file; nothing was "
       "written\n"},
      {VEXPACK,
       {"--into", "changed.bin", "--map", "rip.map", "rip.g80", "old.bin"},
       "vexpack: shape 2 at 000C: changed.bin does not hold the map's bytes there, it is not the "
       "image the map was made from; nothing was written\n"},
      {VEXPACK,
       {"--into", "empty.bin", "--map", "rip.map", "rip.g80", "old.bin"},
       "vexpack: empty.bin is empty, not a ROM image; nothing was written\n"},
      {VEXPACK,
       {"--into", "rom.bin", "--map", "text.map", "rip.g80", "old.bin"},
       "vexpack: text.map is not a shape map: it does not start with 'vex shape map 2' or 'vex "
       "shape map 1'; nothing "
       "was written\n"},
      {VEXPACK,
       {"--into", "rom.bin", "--map", "bad.map", "rip.g80", "old.bin"},
       "vexpack: bad.map is not a shape map: line 2: the address is not four hexadecimal digits "
       "and ':'; nothing was written\n"},
      {VEXPACK,
       {"--into", "rom.bin", "--map", "other.map", "rip.g80", "old.bin"},
       "vexpack: shape 0 at FFF0: the map's records run past the end of rom.bin (24 bytes); "
       "nothing was written\n"},
      {VEXPACK,
       {"--into", "rom.bin", "--map", "rip.map", "rip.g80", "rip.g80"},
       "vexpack: the image rip.g80 and the shape bank rip.g80 are the same file; nothing was "
       "written\n"},
      {VEXPACK,
       {"--into", "rom.bin", "--map", "rip.map", "rip.g80", "./rip.map"},
       "vexpack: the image ./rip.map and the map rip.map are the same file; nothing was "
       "written\n"},
      {VEXPACK,
       {"--into", "rom.bin", "rip.g80", "old.bin"},
       "vexpack: --into and --map go together: the image and the map vexrip made of it\n"},
      {VEXPACK,
       {"--free", "0-3", "rip.g80", "old.bin"},
       "vexpack: --free places shapes in an image given with --into\n"},
  };
  for (const auto& c : cases) {
    std::string what = c.program == std::string(VEXRIP) ? "vexrip " : "vexpack ";
    for (const std::string& a : c.arguments) what += a + " ";
    const ToolResult result = run(c.program, c.arguments);
    EXPECT_EQ(result.status, 1) << what;
    EXPECT_EQ(result.err, c.message) << what;
    EXPECT_EQ(result.out, "") << what;
    expect_nothing_written(what);
  }
}

// A bank that is a FIFO or a device (as /dev/null, here through a link) has no place beside it
// for the map named after it, which would be a new file next to it (in /dev, for /dev/null):
// refused unless MAP names one. The FIFO has a reader, so that a write would not wait; the
// device, of /dev/null's numbers, is made where mknod is allowed (as root).
TEST_F(VexripRefusalTest, ABankThatIsNotAFileNeedsTheMapNamed) {
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
  const int reader = open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  fs::create_symlink("/dev/null", folder / "null");
  const bool device = mknod((folder / "nul").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  std::vector<std::string> targets = {"pipe", "null", "./null"};
  if (device) targets.push_back("nul");
  for (const std::string& target : targets) {
    const ToolResult refused = rip({"rom.bin", target});
    EXPECT_EQ(refused.status, 1) << target;
    EXPECT_EQ(refused.err, "vexrip: " + target +
                               " is not a file, so the map for it cannot go beside it: name one "
                               "as MAP (vexrip ROM.bin BANK.g80 MAP); nothing was written\n");
    EXPECT_EQ(refused.out, "") << target;
    EXPECT_FALSE(fs::exists(folder / (target + ".map"))) << target;
  }
  char drained[4096];
  EXPECT_LE(read(reader, drained, sizeof drained), 0);  // nothing went into the FIFO
  close(reader);
  EXPECT_EQ(read_text(folder / "rip.map"), map_);

  // With MAP named, the bank goes to the device and the map to its file.
  for (const std::string& target : std::vector<std::string>{"null", device ? "nul" : "null"}) {
    const ToolResult named = rip({"rom.bin", target, "named.map"});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(read_text(folder / "named.map").rfind("vex shape map 2\n", 0), 0u);
    fs::remove(folder / "named.map");
  }
}

}  // namespace
