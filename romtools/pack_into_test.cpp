// vexpack --into over rounds of editing, run as processes: an edit rewrites only the records at
// its point, a shape keeps its room, the image's map goes beside the image and the map read
// stays as it was, each round run again gives the same files, the report says what was done,
// and the map's own bytes are shown escaped.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "g80/shape_records.h"
#include "romtools/rom_map.h"
#include "romtools/round_trip_fixtures.h"

namespace {

namespace fs = std::filesystem;

class PackIntoTest : public round_trip::RoundTripTest {
 protected:
  std::vector<romtools::MappedShape> map_of(const std::string& name) {
    std::vector<romtools::MappedShape> shapes;
    std::vector<romtools::FreeRange> free;
    EXPECT_EQ(romtools::read_map(bytes_of(name), shapes, free), "") << name;
    return shapes;
  }

  // vexpack --into IMAGE --map MAP BANK OUT, run twice: the second run gives the same OUT and
  // the same map for it, and leaves IMAGE and MAP as they were. Returns the first run.
  ToolResult round(const std::string& image, const std::string& map, const std::string& bank,
                   const std::string& out, std::vector<std::string> more = {}) {
    const Bytes image_before = bytes_of(image);
    const std::string map_before = read_text(folder / map);
    std::vector<std::string> arguments{"--into", image, "--map", map};
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.insert(arguments.end(), {bank, out});
    const ToolResult first = run(VEXPACK, arguments);
    EXPECT_EQ(first.status, 0) << first.err;
    const std::string out_map = fs::path(out).replace_extension(".map").string();
    const Bytes made = bytes_of(out);
    const std::string made_map = read_text(folder / out_map);
    const ToolResult again = run(VEXPACK, arguments);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(bytes_of(out), made);
    EXPECT_EQ(read_text(folder / out_map), made_map);
    EXPECT_EQ(bytes_of(image), image_before);
    EXPECT_EQ(read_text(folder / map), map_before);
    return first;
  }
};

using Records = std::vector<g80::Record>;

Records records_at(const Bytes& image, std::uint32_t address, std::size_t count) {
  Records records(count);
  for (std::size_t k = 0; k < count; ++k)
    std::copy_n(image.begin() + address + 4 * k, 4, records[k].begin());
  return records;
}

// One edit of a shape's points and the records it leaves: those before the edit, kept, then
// `fresh` records encoded anew from the edited shape, then the rest kept, their end flags moved.
struct Edit {
  const char* what;
  std::function<void(g80::Bank&, int s)> change;
  std::function<Records(const Records& before, const g80::Bank& after, int s)> expected;
};

g80::Record fresh(const g80::Bank& bank, int s, int k) {
  return g80::shape_record(bank, s, k + 1, 1.0);
}

// The records `before` with records [from, to) replaced by the fresh records [from, from +
// made) of `after`; the end flag on the last record alone where a kept record changed places
// with it.
Records replaced(const Records& before, std::size_t from, std::size_t to, std::size_t made,
                 const g80::Bank& after, int s) {
  Records records(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(from));
  for (std::size_t k = 0; k < made; ++k)
    records.push_back(fresh(after, s, static_cast<int>(from + k)));
  records.insert(records.end(), before.begin() + static_cast<std::ptrdiff_t>(to), before.end());
  if (to == before.size() && from > 0 && made == 0) records.back()[0] |= g80::end_flag;
  return records;
}

void remove_point(g80::Bank& bank, int s, int k) {
  std::copy(&bank.points[s][k + 1][0], &bank.points[s][bank.counts[s]][0], &bank.points[s][k][0]);
  --bank.counts[s];
}

void insert_point(g80::Bank& bank, int s, int k, std::int16_t x, std::int16_t y) {
  std::copy_backward(&bank.points[s][k][0], &bank.points[s][bank.counts[s]][0],
                     &bank.points[s][bank.counts[s] + 1][0]);
  bank.points[s][k][0] = x, bank.points[s][k][1] = y;
  ++bank.counts[s];
}

// Rounds of editing one shape, each packed into the image and map the round before made: a
// moved point rewrites the two records at it, a deleted point the two around it (into one), a
// inserted point the one it splits (into two), growing back into the room the shape shrank from,
// and a deleted last point only sets the end flag of the record before it.
const Edit edits[] = {
    {"a moved point", [](g80::Bank& b, int s) { b.points[s][3][0] += 5, b.points[s][3][1] += 3; },
     [](const Records& r, const g80::Bank& a, int s) { return replaced(r, 2, 4, 2, a, s); }},
    {"a deleted point", [](g80::Bank& b, int s) { remove_point(b, s, 5); },
     [](const Records& r, const g80::Bank& a, int s) { return replaced(r, 4, 6, 1, a, s); }},
    {"an inserted point, growing back into the room",
     [](g80::Bank& b, int s) {
       const std::int16_t* p = b.points[s][1];
       insert_point(b, s, 2, static_cast<std::int16_t>(p[0] + 17),
                    static_cast<std::int16_t>(p[1] - 11));
       b.points[s][2][2] = 7;
     },
     [](const Records& r, const g80::Bank& a, int s) { return replaced(r, 1, 2, 2, a, s); }},
    {"the last point deleted", [](g80::Bank& b, int s) { remove_point(b, s, b.counts[s] - 1); },
     [](const Records& r, const g80::Bank& a, int s) {
       return replaced(r, r.size() - 1, r.size(), 0, a, s);
     }},
};

// Edits rewrite only their records, in images of arbitrary records (whose points the rip could
// mostly not make exact) and in images the encoder made.
TEST_F(PackIntoTest, EachEditRewritesOnlyTheRecordsAtItsPoint) {
  const auto arbitrary = [this](unsigned seed) {
    fixture("rom.bin", round_trip::arbitrary_image(seed));
  };
  const auto encoded = [this](unsigned seed) {
    write_bank("drawn.g80", round_trip::drawn_bank(seed));
    ASSERT_EQ(run(VEXPACK, {"drawn.g80", "rom.bin", "/dev/null"}).status, 0);
  };
  for (const auto& [source, make] :
       {std::pair{"arbitrary records", std::function<void(unsigned)>(arbitrary)},
        std::pair{"the encoder's records", std::function<void(unsigned)>(encoded)}})
    for (unsigned seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(std::string(source) + ", seed " + std::to_string(seed));
      make(seed);
      ASSERT_EQ(rip({"rom.bin", "rip.g80"}).status, 0);
      const std::vector<romtools::MappedShape> map = map_of("rip.map");
      // A shape of ten records or more that shares no byte with another.
      const auto alone = [&map](const romtools::MappedShape& m) {
        return m.records.size() >= 10 &&
               std::none_of(map.begin(), map.end(), [&m](const romtools::MappedShape& o) {
                 return &o != &m && o.address < m.room_end() && m.address < o.room_end();
               });
      };
      const auto shape = std::find_if(map.begin(), map.end(), alone);
      ASSERT_NE(shape, map.end());
      const int s = shape->shape;
      g80::Bank bank = read_bank_file("rip.g80");
      std::string image = "rom.bin", image_map = "rip.map";
      Records records = shape->records;
      for (std::size_t e = 0; e < std::size(edits); ++e) {
        SCOPED_TRACE(edits[e].what);
        edits[e].change(bank, s);
        const std::string out = "round" + std::to_string(e) + ".bin";
        write_bank("edited.g80", bank);
        const ToolResult packed = round(image, image_map, "edited.g80", out);
        ASSERT_EQ(packed.status, 0) << packed.err;
        records = edits[e].expected(records, bank, s);
        Bytes expected = bytes_of(image);
        for (std::size_t k = 0; k < records.size(); ++k)
          std::copy(records[k].begin(), records[k].end(),
                    expected.begin() + shape->address + 4 * k);
        EXPECT_EQ(bytes_of(out), expected);
        EXPECT_EQ(records_at(bytes_of(out), shape->address, records.size()), records);
        image = out;
        image_map = fs::path(out).replace_extension(".map").string();
      }
    }
}

// An image of two shapes and free bytes: shape 0 of three records at 0000, shape 1 of one at
// 000C, zeros from 0010 to 001F; ripped, and the bank's shape 0 edited in each test.
class SmallImageTest : public PackIntoTest {
 protected:
  void SetUp() override {
    image_ = {0x7F, 0x0B, 0xFF, 0x03, 0x7F, 0x0B, 0xFF, 0x00,
              0xFF, 0x0B, 0x00, 0x02, 0x83, 0x0B, 0x00, 0x00};
    image_.resize(32, 0x00);
    fixture("rom.bin", image_);
    ASSERT_EQ(rip({"--at", "0,C", "rom.bin", "rip.g80"}).status, 0);
    map_ = read_text(folder / "rip.map");
    bank_ = read_bank_file("rip.g80");
  }

  // Shape 0 of the ripped bank with `count` points: the last ones dropped, or points added
  // 10 pixels apart.
  void shape_0_of(int count) {
    g80::Bank bank = bank_;
    for (int k = bank.counts[0]; k < count; ++k) {
      bank.points[0][k][0] = static_cast<std::int16_t>(bank.points[0][k - 1][0] + 10);
      bank.points[0][k][1] = bank.points[0][k - 1][1];
      bank.points[0][k][2] = 15;
    }
    bank.counts[0] = static_cast<std::int16_t>(count);
    write_bank("edited.g80", bank);
  }

  Bytes image_;
  std::string map_;
  g80::Bank bank_;
};

// A shape that shrank keeps its room, whose bytes after the end flag stay as they were (or take
// the --fill byte), and grows back into it; past it, it moves into a free range, or is refused
// when there is none.
TEST_F(SmallImageTest, AShrunkShapeKeepsItsRoomAndGrowsBackIntoIt) {
  shape_0_of(3);
  ToolResult packed = round("rom.bin", "rip.map", "edited.g80", "small.bin");
  EXPECT_EQ(packed.out,
            "shape 0 at 0000: 0 records rewritten, 2 kept; room 3 records, 1 left\n"
            "2 shapes: 1 changed, 0 placed, 1 unchanged; 0 records rewritten, 2 kept: small.bin "
            "and small.map\n");
  Bytes expected = image_;
  expected[4] |= 0x80;  // the kept record that became the last gets the end flag alone
  EXPECT_EQ(bytes_of("small.bin"), expected);
  EXPECT_NE(read_text(folder / "small.map").find("shape 0 at 0000 room 3: 7F0BFF03 FF0BFF00\n"),
            std::string::npos);
  round("rom.bin", "rip.map", "edited.g80", "filled.bin", {"--fill", "C9"});
  std::fill(expected.begin() + 8, expected.begin() + 12, 0xC9);
  EXPECT_EQ(bytes_of("filled.bin"), expected);

  shape_0_of(4);
  packed = round("small.bin", "small.map", "edited.g80", "again.bin");
  EXPECT_EQ(packed.out.substr(0, packed.out.find('\n')),
            "shape 0 at 0000: 1 record rewritten, 2 kept; room 3 records, 0 left");
  EXPECT_EQ(bytes_of("again.bin"), image_);

  shape_0_of(5);
  const ToolResult refused =
      run(VEXPACK, {"--into", "small.bin", "--map", "small.map", "edited.g80", "big.bin"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "vexpack: shape 0 at 0000 is changed but cannot be written: it needs 4 records, more "
            "than the 3 of its room; nothing was written\n");
  packed = round("small.bin", "small.map", "edited.g80", "big.bin", {"--free", "10-1F"});
  EXPECT_EQ(packed.out.substr(0, packed.out.find('\n')),
            "shape 0 at 0010, moved from 0000 into a free range: 2 records rewritten, 2 kept; "
            "room 4 records, 0 left");
  const std::string big_map = read_text(folder / "big.map");
  EXPECT_NE(big_map.find("\nshape 0 at 0010 room 4: "), std::string::npos) << big_map;
  EXPECT_EQ(big_map.find("\nfree "), std::string::npos) << big_map;
}

// The map read stays as it is and the image's map goes beside it, or to --out-map; written over
// IMAGE, the map read is replaced, and the command run again changes nothing. --dry-run reports
// and writes nothing.
TEST_F(SmallImageTest, TheImagesMapGoesBesideItAndTheMapReadStays) {
  shape_0_of(3);
  round("rom.bin", "rip.map", "edited.g80", "new.bin");
  const std::string new_map = read_text(folder / "new.map");
  ASSERT_EQ(run(VEXPACK, {"--into", "rom.bin", "--map", "rip.map", "--out-map", "other.map",
                          "edited.g80", "other.bin"})
                .status,
            0);
  EXPECT_EQ(read_text(folder / "other.map"), new_map);
  EXPECT_FALSE(fs::exists(folder / "other.bin.map"));

  const ToolResult dry = run(VEXPACK, {"--into", "rom.bin", "--map", "rip.map", "--dry-run",
                                       "edited.g80", "dry.bin", "dry.inc"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_EQ(dry.out,
            "shape 0 at 0000: 0 records rewritten, 2 kept; room 3 records, 1 left\n"
            "2 shapes: 1 changed, 0 placed, 1 unchanged; 0 records rewritten, 2 kept; nothing "
            "was written (--dry-run)\n");
  for (const char* name : {"dry.bin", "dry.map", "dry.inc"})
    EXPECT_FALSE(fs::exists(folder / name));

  // Written over IMAGE, MAP is the image's map; the same command again changes nothing.
  for (int run_number = 0; run_number < 2; ++run_number) {
    const ToolResult over =
        run(VEXPACK, {"--into", "rom.bin", "--map", "rip.map", "edited.g80", "rom.bin"});
    EXPECT_EQ(over.status, 0) << over.err;
    EXPECT_EQ(bytes_of("rom.bin"), bytes_of("new.bin"));
    EXPECT_EQ(read_text(folder / "rip.map"), new_map);
    EXPECT_EQ(over.out.starts_with("2 shapes: 0 changed"), run_number == 1) << over.out;
  }
  const ToolResult refused =
      run(VEXPACK, {"--into", "other.bin", "--map", "new.map", "edited.g80", "new.bin"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "vexpack: the map for new.bin would be new.map, the map read, which stays as it is "
            "when the image is not other.bin: name another with --out-map; nothing was written\n");
  EXPECT_EQ(read_text(folder / "new.map"), new_map);

  // No map goes over the map read but for the image read, nor beside what is not a file: a
  // FIFO (with a reader, so that a write would not wait) or a device (of /dev/null's numbers,
  // where mknod is allowed).
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
  const int reader = open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const bool device = mknod((folder / "nul").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } not_beside[] = {
      {{"--out-map", "./new.map", "edited.g80", "again.bin"},
       "the map for again.bin would be ./new.map, the map read, which stays as it is when the "
       "image is not other.bin: name another with --out-map; nothing was written"},
      {{"edited.g80", "pipe", "pipe.inc"},
       "pipe is not a file, so the map for it cannot go beside it: name one with --out-map; "
       "nothing was written"},
      {{"edited.g80", "nul"},
       "nul is not a file, so the map for it cannot go beside it: name one with --out-map; "
       "nothing was written"},
  };
  for (const auto& c : not_beside) {
    if (c.arguments.back() == "nul" && !device) continue;
    std::vector<std::string> arguments{"--into", "other.bin", "--map", "new.map"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ToolResult refused_here = run(VEXPACK, arguments);
    EXPECT_EQ(refused_here.status, 1);
    EXPECT_EQ(refused_here.err, "vexpack: " + c.message + "\n");
  }
  close(reader);
  EXPECT_EQ(read_text(folder / "new.map"), new_map);
  for (const char* name : {"again.bin", "pipe.map", "pipe.inc", "nul.map"})
    EXPECT_FALSE(fs::exists(folder / name)) << name;
  const ToolResult to_nothing =
      run(VEXPACK, {"--into", "other.bin", "--map", "new.map", "--out-map", "nothing.map",
                    "edited.g80", "/dev/null", "nothing.inc"});
  EXPECT_EQ(to_nothing.status, 0) << to_nothing.err;
  EXPECT_EQ(read_text(folder / "nothing.map"), new_map);
  EXPECT_TRUE(fs::exists(folder / "nothing.inc"));
}

// A map of the first version still reads: each room its records, no free range; the image's
// map is of the second version. The second version's free lines are free ranges.
TEST_F(SmallImageTest, FirstVersionMapsAndFreeLinesRead) {
  fixture("rip.map", as_bytes("vex shape map 1\nshape 0 at 0000: 7F0BFF03 7F0BFF00 FF0B0002\n"
                              "shape 1 at 000C: 830B0000\n"));
  round("rom.bin", "rip.map", "rip.g80", "same.bin");
  EXPECT_EQ(bytes_of("same.bin"), image_);
  EXPECT_EQ(read_text(folder / "same.map"), map_);

  g80::Bank bank = bank_;
  bank.counts[5] = 3;
  for (int k = 1; k < 3; ++k) bank.points[5][k][0] = static_cast<std::int16_t>(224 + 10 * k);
  write_bank("more.g80", bank);
  fixture("free.map", as_bytes(map_ + "free 0014-001F\n"));
  const ToolResult placed = round("rom.bin", "free.map", "more.g80", "more.bin");
  EXPECT_EQ(placed.out.substr(0, placed.out.find('\n')),
            "shape 5 at 0014, placed in a free range: 2 records rewritten, 0 kept; room 2 records, "
            "0 left");
  EXPECT_TRUE(read_text(folder / "more.map").ends_with("\nfree 001C-001F\n"));
}

// The table goes to TABLE alone, its addresses warned of where --base makes them wrap; a map's
// bytes in a message are escaped.
TEST_F(SmallImageTest, WrappedTableAddressesAreWarnedAndMapBytesEscaped) {
  const ToolResult wrapped = run(VEXPACK, {"--base", "FFFF", "--into", "rom.bin", "--map",
                                           "rip.map", "rip.g80", "out.bin", "table.inc"});
  EXPECT_EQ(wrapped.status, 0);
  EXPECT_EQ(wrapped.err,
            "vexpack: warning: the image runs past address FFFF; the table's addresses wrap to "
            "0\n");
  EXPECT_NE(read_text(folder / "table.inc").find("\t.dw\th'000B\t; shape 1, records 1\n"),
            std::string::npos);
  const struct {
    std::string map, shown;
  } maps[] = {
      {"vex shape map 2\nshape 0 at 0000 room 1: \x1b[2J\x1b]0;X\x07\n",
       "line 2: '\\x1B[2J\\x1B]0;X\\x07' is not a record of eight hexadecimal digits"},
      {std::string("vex shape map 1\nshape 0 at 0000: 7F0B\0FF03 and more\n", 45),
       "line 2: '7F0B\\x00FF03' is not a record of eight hexadecimal digits"},
      {"vex shape map 2\nshape 0 at 0000 room 1: 7F0BFF03\npoints 0: 1,2,3 4,\x9b"
       "5,6\n",
       "line 3: '4,\\x9B5,6' is not a point X,Y,COLOUR of decimal numbers"},
  };
  for (const auto& m : maps) {
    fixture("bad.map", as_bytes(m.map));
    const ToolResult refused =
        run(VEXPACK, {"--into", "rom.bin", "--map", "bad.map", "rip.g80", "out.bin"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "vexpack: bad.map is not a shape map: " + m.shown + "; nothing was written\n");
  }
}

// The options that go with --into and second-version maps that are not maps are refused before
// anything is written, each with its reason.
TEST_F(SmallImageTest, BadOptionsAndMapsAreRefusedAndNothingIsWritten) {
  const std::string shape_0 =
      "vex shape map 2\nshape 0 at 0000 room 3: 7F0BFF03 7F0BFF00 FF0B0002\n";
  const struct {
    std::vector<std::string> options;
    std::string map;  // in place of rip.map, when not empty
    std::string message;
  } cases[] = {
      {{"--fill", "1"}, "", "--fill needs a byte of two hexadecimal digits, not '1'"},
      {{"--fill", "GG"}, "", "--fill needs a byte of two hexadecimal digits, not 'GG'"},
      {{"--fill", "100"}, "", "--fill needs a byte of two hexadecimal digits, not '100'"},
      {{"--fill"}, "", "--fill needs a byte of two hexadecimal digits, not ''"},
      {{},
       shape_0 + "free 0010-0020\n",
       "bad.map: free 0010-0020 passes the end of rom.bin (32 bytes); nothing was written"},
      {{},
       "vex shape map 2\nshape 0 at 0000 room 2: 7F0BFF03 7F0BFF00 FF0B0002\n",
       "bad.map is not a shape map: line 2: a room of 2 records does not hold its 3; nothing was "
       "written"},
      {{},
       "vex shape map 2\nshape 0 at 0000 room 100: 7F0BFF03\n",
       "bad.map is not a shape map: line 2: the room is not 'room', a number of records and ':'; "
       "nothing was written"},
      {{},
       "vex shape map 2\nshape 0 at FFFC room 2: 7F0BFF03\n",
       "bad.map is not a shape map: line 2: the records run past address FFFF; nothing was "
       "written"},
      {{},
       shape_0 + "points 0: 224,232,0\n",
       "bad.map is not a shape map: line 3: shape 0 has 3 records, so 4 points, not 1; nothing "
       "was written"},
      {{},
       shape_0 + "points 1: 224,232,0\n",
       "bad.map is not a shape map: line 3: points of shape 1, not mapped above; nothing was "
       "written"},
      {{},
       shape_0 + "points 0: 1,2,3 4,5,6 7,8,9 1,1,1\npoints 0: 1,2,3 4,5,6 7,8,9 1,1,1\n",
       "bad.map is not a shape map: line 4: the points of shape 0 are given twice; nothing was "
       "written"},
      {{},
       shape_0 + "free 0008-0010\n",
       "bad.map is not a shape map: line 3: free 0008-0010 overlaps the room of shape 0; nothing "
       "was written"},
      {{},
       shape_0 + "free 0010-0017\nfree 0014-001F\n",
       "bad.map is not a shape map: line 4: free 0014-001F overlaps free 0010-0017; nothing was "
       "written"},
      {{},
       shape_0 + "free 0017-0010\n",
       "bad.map is not a shape map: line 3: not a line 'free FROM-TO' of two four-digit "
       "hexadecimal addresses, FROM not above TO; nothing was written"},
      {{},
       shape_0 + "free 0010-0017\nshape 1 at 000C room 1: 830B0000\n",
       "bad.map is not a shape map: line 4: a shape after the free ranges; nothing was written"},
      {{},
       shape_0 + "shape 0 at 000C room 1: 830B0000\n",
       "bad.map is not a shape map: line 3: shape 0 is mapped twice; nothing was written"},
      {{},
       shape_0 + "room 3\n",
       "bad.map is not a shape map: line 3: not a line 'shape N at ADDR room R: RECORDS', "
       "'points' or 'free'; nothing was written"},
      {{},
       "vex shape map 1\nshape 0 at 0000: 7F0BFF03\npoints 0: 224,232,0 224,222,15\n",
       "bad.map is not a shape map: line 3: not a line 'shape N at ADDR: RECORDS'; nothing was "
       "written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    fixture("bad.map", as_bytes(c.map));
    std::vector<std::string> arguments{"--into", "rom.bin", "--map",
                                       c.map.empty() ? "rip.map" : "bad.map"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    if (c.options.size() != 1) arguments.insert(arguments.end(), {"rip.g80", "out.bin", "out.inc"});
    const ToolResult refused = run(VEXPACK, arguments);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "vexpack: " + c.message + "\n");
    EXPECT_EQ(refused.out, "");
    for (const char* name : {"out.bin", "out.map", "out.inc"})
      EXPECT_FALSE(fs::exists(folder / name)) << name;
  }
  // Without --into, its options are refused.
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--fill", "C9"}, {"--out-map", "out.map"}, {"--dry-run"}}) {
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"rip.g80", "out.bin"});
    const ToolResult refused = run(VEXPACK, arguments);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "vexpack: --fill, --out-map and --dry-run go with --into\n");
    EXPECT_FALSE(fs::exists(folder / "out.bin"));
  }
  // A shape that outgrew its room and finds no free range that holds it.
  shape_0_of(5);
  const ToolResult no_room = run(VEXPACK, {"--into", "rom.bin", "--map", "rip.map", "--free",
                                           "10-1B", "edited.g80", "out.bin"});
  EXPECT_EQ(no_room.status, 1);
  EXPECT_EQ(no_room.err,
            "vexpack: shape 0 at 0000 is changed but cannot be written: it needs 4 records, more "
            "than the 3 of its room, and does not fit in what is left of the free ranges; nothing "
            "was written\n");
  EXPECT_FALSE(fs::exists(folder / "out.bin"));
}

// A vector of 255 pixels or more is warned of where its record is encoded anew, and not where
// the record is kept: its bytes are the image's, not a wrapped length. The map's points make the
// first vector 300 pixels long, whatever the rip would make of its record.
TEST_F(PackIntoTest, OnlyRecordsEncodedAnewAreWarnedOfWrappedLengths) {
  fixture("rom.bin", {0x75, 0x08, 0x80, 0x00, 0xF5, 0x0A, 0x00, 0x00});
  fixture("rom.map", as_bytes("vex shape map 2\nshape 0 at 0000 room 2: 75088000 F50A0000\n"
                              "points 0: 224,232,0 524,232,14 534,232,14\n"));
  const struct {
    const char* what;
    std::int16_t x1, x2;  // of points 1 and 2
    std::string warnings;
    std::size_t kept;  // records at the start that keep the image's bytes
  } cases[] = {
      {"the last point moved", 524, 540, "", 1},
      {"the long vector's end moved", 525, 540,
       "vexpack: warning: shape 0, point 1: a vector of 301 pixels, its length wraps to 46\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g80::Bank bank = g80::Bank::fresh();
    bank.counts[0] = 3;
    const std::int16_t xs[] = {224, c.x1, c.x2};
    for (int k = 0; k < 3; ++k)
      bank.points[0][k][0] = xs[k], bank.points[0][k][1] = 232, bank.points[0][k][2] = k ? 14 : 0;
    write_bank("edited.g80", bank);
    const ToolResult packed =
        run(VEXPACK, {"--into", "rom.bin", "--map", "rom.map", "edited.g80", "out.bin"});
    EXPECT_EQ(packed.status, 0) << packed.err;
    EXPECT_EQ(packed.err, c.warnings);
    Records expected = {{0x75, 0x08, 0x80, 0x00}, fresh(bank, 0, 1)};
    if (c.kept == 0) expected[0] = fresh(bank, 0, 0);
    expected[1][0] |= g80::end_flag;
    EXPECT_EQ(records_at(bytes_of("out.bin"), 0, 2), expected);
  }
}

}  // namespace
