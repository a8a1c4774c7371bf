// vexpack: the example bank packs to the records of each shape back to back; the table in both
// forms, shifted by --base; wrap warnings; and failures that change no file.
#include "romtools/vexpack.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "g80/bank_text.h"
#include "g80/shape_records.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/tool_test.h"

namespace {

using Point = std::array<int, 3>;
using Shape = std::vector<Point>;

const std::string example_bank = std::string(VEX_EXAMPLES) + "/vexfont.g80";

// The shape file text of `shapes` as the first blocks of a bank; a short file, as the font
// converter writes them.
std::string bank_text(const std::vector<Shape>& shapes) {
  std::string text;
  for (const Shape& shape : shapes) {
    text += std::to_string(shape.size()) + "\r\n";
    for (const Point& p : shape)
      for (const int value : p) text += std::to_string(value) + "\r\n";
  }
  return text;
}

// What the editor's ROM export writes for each shape of the example bank, and the shapes that
// have vectors.
struct Expected {
  Bytes image;
  std::vector<int> shapes, offsets, records;
};

Expected expected_from_example() {
  g80::Bank bank = g80::Bank::fresh();
  EXPECT_EQ(g80::read_bank(as_bytes(read_text(example_bank)), bank), g80::BankRead::loaded);
  Expected expected;
  for (int s = 0; s < g80::shape_count; ++s) {
    const g80::ShapeRecords list = g80::shape_records(bank, s);
    if (list.count == 0) continue;
    expected.shapes.push_back(s);
    expected.offsets.push_back(static_cast<int>(expected.image.size()));
    expected.records.push_back(list.count);
    for (const g80::Record& record : list)
      expected.image.insert(expected.image.end(), record.begin(), record.end());
  }
  return expected;
}

std::string assembler_table(const Expected& e, int base) {
  char line[80];
  std::snprintf(line, sizeof line, "; vexpack: %zu shapes, %zu bytes, base h'%.4X\n",
                e.shapes.size(), e.image.size(), base);
  std::string text = line;
  for (std::size_t i = 0; i < e.shapes.size(); ++i) {
    std::snprintf(line, sizeof line, "\t.dw\th'%.4X\t; shape %d, records %d\n",
                  (e.offsets[i] + base) & 0xFFFF, e.shapes[i], e.records[i]);
    text += line;
  }
  return text;
}

using VexpackTest = ToolTest;

TEST_F(VexpackTest, ExampleBankPacksEachShapesExportBackToBack) {
  const Expected e = expected_from_example();
  ASSERT_EQ(e.shapes.size(), 43u);  // the example font's characters; shapes 43..77 are empty
  const ToolResult result = run(VEXPACK, {example_bank, "font.bin", "font.inc"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, "");
  const std::string image = read_text(folder / "font.bin");
  EXPECT_EQ(Bytes(image.begin(), image.end()), e.image);
  EXPECT_EQ(read_text(folder / "font.inc"), assembler_table(e, 0));
  EXPECT_EQ(e.offsets[1], 44);  // shape 0, "0", has 11 vectors
}

TEST_F(VexpackTest, BaseShiftsTheTableAndWrapsAt64K) {
  const Expected e = expected_from_example();
  for (const auto& [option, base] : {std::pair{"1000", 0x1000}, {"0xfF00", 0xFF00}, {"0", 0}}) {
    const ToolResult result = run(VEXPACK, {"--base", option, example_bank, "font.bin"});
    EXPECT_EQ(result.status, 0) << option;
    EXPECT_EQ(result.out, assembler_table(e, base)) << option;  // no TABLE: standard output
    const bool past_end = base + static_cast<int>(e.image.size()) > 0x10000;
    EXPECT_EQ(result.err, past_end ? "vexpack: warning: the image runs past address FFFF; the "
                                     "table's addresses wrap to 0\n"
                                   : "")
        << option;
    const std::string image = read_text(folder / "font.bin");
    EXPECT_EQ(Bytes(image.begin(), image.end()), e.image) << option;  // the image is the same
  }
}

TEST_F(VexpackTest, HeaderTableIsCAndCPlusPlus) {
  const Expected e = expected_from_example();
  const ToolResult result = run(VEXPACK, {"--base", "2000", example_bank, "font.bin", "Font-1.h"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string header = read_text(folder / "Font-1.h");
  EXPECT_EQ(header.substr(0, header.find('\n', header.find("FONT_1_COUNT"))),
            "/* vexpack: 43 shapes, 1208 bytes, base 0x2000 */\n"
            "#ifndef FONT_1_H\n#define FONT_1_H\n\n#define FONT_1_COUNT 43");
  // A program that includes the header twice (it is guarded) and compares every start address
  // builds in C and in C++ with warnings as errors, and finds them all.
  std::string check =
      "#include \"Font-1.h\"\n#include \"Font-1.h\"\nint main(void) {\n"
      "  static const unsigned short want[] = {";
  for (const int offset : e.offsets) check += std::to_string(offset + 0x2000) + ", ";
  check +=
      "};\n  int i;\n"
      "  for (i = 0; i < FONT_1_COUNT; ++i) if (font_1_offsets[i] != want[i]) return 1;\n"
      "  return (int)(sizeof want / sizeof want[0]) != FONT_1_COUNT;\n}\n";
  fixture("check.c", as_bytes(check));
  const std::string flags = " -Wall -Wextra -Wpedantic -Werror check.c -o check && ./check";
  for (const std::string& command : {std::string(VEX_CC) + " -std=c99" + flags,
                                     std::string(VEX_CXX) + " -x c++ -std=c++20" + flags}) {
    EXPECT_EQ(std::system(("cd '" + folder.string() + "' && " + command).c_str()), 0) << command;
  }
}

TEST_F(VexpackTest, LongVectorsAreWarnedWithShapeAndPoint) {
  const std::vector<Shape> shapes = {
      {{224, 232, 0}, {224, 232, 0}},  // shape 0: a vector of length 0
      {},                              // shape 1: no points
      {{0, 0, 0}, {254, 0, 15}, {254, 255, 15}, {0, 255, 7}, {0, 0, 0}},  // shape 2
  };
  fixture("long.g80", as_bytes(bank_text(shapes)));
  const ToolResult result = run(VEXPACK, {"long.g80", "long.bin", "long.inc"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err,
            "vexpack: warning: shape 2, point 2: a vector of 255 pixels, its length wraps to 0\n"
            "vexpack: warning: shape 2, point 4: a vector of 255 pixels, its length wraps to 0\n");
  const std::string image = read_text(folder / "long.bin");
  ASSERT_EQ(image.size(), 4u + 16u);
  EXPECT_EQ(static_cast<std::uint8_t>(image[4 + 1]), 255);  // 254 px: length byte 255
  EXPECT_EQ(static_cast<std::uint8_t>(image[4 + 5]), 0);    // 255 px wraps to 0
  EXPECT_EQ(read_text(folder / "long.inc"),
            "; vexpack: 2 shapes, 20 bytes, base h'0000\n"
            "\t.dw\th'0000\t; shape 0, records 1\n"
            "\t.dw\th'0004\t; shape 2, records 4\n");
}

class VexpackFailureTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    fixture("old.bin", as_bytes("old image"));
    fixture("old.inc", as_bytes("old table"));
    fixture("fresh.g80", as_bytes(bank_text({{{224, 232, 0}}})));
    fixture("count.g80", as_bytes(bank_text({{{0, 0, 0}, {10, 0, 15}}}) + "101\r\n"));
    fixture("colour.g80", as_bytes(bank_text({{{0, 0, 0}, {10, 0, 16}}})));
    fixture("good.g80", as_bytes(bank_text({{{0, 0, 0}, {10, 0, 15}}})));
    std::filesystem::create_directory(folder / "a.dir");
  }

  // The two outputs and the folder are as SetUp left them: no file replaced, none left beside.
  void expect_unchanged(const std::string& what) {
    EXPECT_EQ(read_text(folder / "old.bin"), "old image") << what;
    EXPECT_EQ(read_text(folder / "old.inc"), "old table") << what;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string()[0] != '.') names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.dir", "colour.g80", "count.g80", "fresh.g80",
                                               "good.g80", "old.bin", "old.inc"}))
        << what;
  }
};

TEST_F(VexpackFailureTest, FailuresChangeNoFile) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;  // the first line on the error stream
  } cases[] = {
      {{"missing.g80", "old.bin", "old.inc"}, "vexpack: missing.g80: No such file or directory"},
      {{"a.dir", "old.bin", "old.inc"}, "vexpack: a.dir: Is a directory"},
      {{"count.g80", "old.bin", "old.inc"},
       "vexpack: count.g80 is refused as the editor refuses it: a count outside 0..100 or a colour "
       "outside 0..15"},
      {{"colour.g80", "old.bin"},
       "vexpack: colour.g80 is refused as the editor refuses it: a count outside 0..100 or a "
       "colour outside 0..15"},
      {{"fresh.g80", "old.bin", "old.inc"},
       "vexpack: fresh.g80 has no shape with a vector; nothing to pack"},
      {{"good.g80", "old.bin", "a.dir"}, "vexpack: cannot write a.dir: Is a directory"},
      {{"good.g80", "a.dir", "old.inc"}, "vexpack: cannot write a.dir: Is a directory"},
      {{"good.g80", "old.bin", "none/t.inc"},
       "vexpack: cannot write none/t.inc: No such file or directory"},
      {{"good.g80", "good.g80"},
       "vexpack: the image good.g80 and the shape bank good.g80 are the same file; nothing was "
       "written"},
      {{"good.g80", "old.bin", "./good.g80"},
       "vexpack: the table ./good.g80 and the shape bank good.g80 are the same file; nothing was "
       "written"},
      {{"good.g80", "old.bin", "old.bin"},
       "vexpack: the image old.bin and the table old.bin are the same file; nothing was written"},
      {{"good.g80", "new.bin", "./new.bin"},
       "vexpack: the image new.bin and the table ./new.bin are the same file; nothing was "
       "written"},
      {{"--base", "10000", "good.g80", "old.bin"},
       "vexpack: --base needs a hexadecimal address from 0 to FFFF, not '10000'"},
      {{"good.g80", "old.bin", "--base", "x1"},
       "vexpack: --base needs a hexadecimal address from 0 to FFFF, not 'x1'"},
      {{"good.g80", "old.bin", "--base"},
       "vexpack: --base needs a hexadecimal address from 0 to FFFF, not ''"},
      {{"--bsae", "1", "good.g80", "old.bin"}, "vexpack: unknown option --bsae"},
      {{"good.g80"}, "vexpack: a shape bank and an image name are needed"},
      {{"good.g80", "old.bin", "old.inc", "more"}, "vexpack: too many file names (more)"},
  };
  for (const auto& c : cases) {
    const ToolResult result = run(VEXPACK, c.arguments);
    std::string what;
    for (const std::string& argument : c.arguments) what += argument + " ";
    EXPECT_EQ(result.status, 1) << what;
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.message) << what;
    EXPECT_EQ(result.out, "") << what;
    expect_unchanged(what);
  }
}

// A dangling symbolic link names the file a save through it would create: an output that leads
// to the other output is refused before either is written.
TEST_F(VexpackFailureTest, DanglingLinkToTheOtherOutputIsTheSameFile) {
  std::filesystem::create_directory(folder / "sub");
  std::filesystem::create_symlink("new.bin", folder / "dangling.bin");
  std::filesystem::create_symlink("../new.bin", folder / "sub/up.inc");
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"good.g80", "dangling.bin", "new.bin"},
       "vexpack: the image dangling.bin and the table new.bin are the same file; nothing was "
       "written"},
      {{"good.g80", "new.bin", "dangling.bin"},
       "vexpack: the image new.bin and the table dangling.bin are the same file; nothing was "
       "written"},
      {{"good.g80", "dangling.bin", "sub/up.inc"},
       "vexpack: the image dangling.bin and the table sub/up.inc are the same file; nothing was "
       "written"},
  };
  for (const auto& c : cases) {
    const ToolResult result = run(VEXPACK, c.arguments);
    EXPECT_EQ(result.status, 1) << c.message;
    EXPECT_EQ(result.err, std::string(c.message) + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "new.bin")) << c.message;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling.bin"));
  }
}

TEST_F(VexpackFailureTest, WriteFailuresKeepBothOldFiles) {
  // Standard output full: the table cannot be written, so the image is not replaced either.
  ToolResult result = run(VEXPACK, {"good.g80", "old.bin"}, "", "/dev/full");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "vexpack: error writing standard output: No space left on device\n");
  expect_unchanged("standard output");
  // A disk that fills up while the image is written.
  const std::string bank = (folder / "good.g80").string();
  const std::string image = (folder / "old.bin").string();
  const std::string table = (folder / "old.inc").string();
  std::string long_bank = "100\r\n";
  for (int k = 0; k < 100; ++k) long_bank += std::to_string(k) + "\r\n0\r\n15\r\n";
  fixture("good.g80", as_bytes(long_bank));
  result = capture([&] {
    faults::FileSizeLimit limit(200);  // the image is 396 bytes
    const char* argv[] = {"vexpack", bank.c_str(), image.c_str(), table.c_str()};
    return vexpack::run(4, const_cast<char**>(argv));
  });
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "vexpack: writing " + image + " failed (File too large); no output file was changed\n");
  expect_unchanged("full disk");
}

// A failure after an output was changed says what was written: the image put in place before
// the table failed, or what is left of an output written in place (a file with two links) once
// it was emptied.
TEST_F(VexpackFailureTest, FailuresAfterAnOutputChangedSayWhatWasWritten) {
  std::filesystem::create_symlink("/dev/full", folder / "full.inc");
  ToolResult result = run(VEXPACK, {"good.g80", "new.bin", "full.inc"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "vexpack: writing full.inc failed (No space left on device); the table was not "
            "changed; the image new.bin was written\n");
  EXPECT_EQ(read_text(folder / "new.bin").size(), 4u);  // the one record

  std::string long_bank = "100\r\n";
  for (int k = 0; k < 100; ++k) long_bank += std::to_string(k) + "\r\n0\r\n15\r\n";
  fixture("long.g80", as_bytes(long_bank));
  std::filesystem::create_hard_link(folder / "old.bin", folder / "linked.bin");
  const std::string bank = (folder / "long.g80").string();
  const std::string image = (folder / "linked.bin").string();
  const std::string table = (folder / "old.inc").string();
  result = capture([&] {
    faults::FileSizeLimit limit(200);  // the image is 396 bytes
    const char* argv[] = {"vexpack", bank.c_str(), image.c_str(), table.c_str()};
    return vexpack::run(4, const_cast<char**>(argv));
  });
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "vexpack: writing " + image +
                            " failed (File too large); its old content is lost: the file holds "
                            "200 bytes; the table was not changed\n");
  EXPECT_EQ(read_text(folder / "old.bin").size(), 200u);
  EXPECT_EQ(read_text(folder / "old.inc"), "old table");
}

// A bank is read up to a limit far above any real bank, so an endless input cannot exhaust memory.
TEST_F(VexpackTest, InputLongerThanAnyBankIsRefused) {
  const std::string huge = "1\r\n0\r\n0\r\n0\r\n" + std::string(1 << 20, ' ');
  const ToolResult result = run(VEXPACK, {fixture("huge.g80", as_bytes(huge)), "out.bin"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "vexpack: huge.g80 is longer than 1048576 bytes, more than any shape bank holds\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "out.bin"));
}

TEST_F(VexpackTest, HelpPrintsTheUsage) {
  for (const char* option : {"--help", "-h"}) {
    const ToolResult result = run(VEXPACK, {"x.g80", option});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
              "Usage: vexpack [--base ADDR] BANK.g80 OUT.bin [TABLE]");
    EXPECT_NE(result.out.find("\\t.dw\\th'XXXX\\t; shape N, records R"), std::string::npos);
    EXPECT_EQ(result.err, "");
  }
}

}  // namespace
