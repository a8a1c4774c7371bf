// vexpack's frame tables: each animation of the bank's animation file, after the offset table,
// its frames at the addresses where the image holds their shapes, in both table forms; a frame
// of a shape that is not packed refused; the animation file's bad lines warned about.
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "g80/bank_text.h"
#include "g80/shape_records.h"
#include "tests/support/tool_test.h"

namespace {

const std::string example_bank = std::string(VEX_EXAMPLES) + "/vexfont.g80";

// Where the packed image holds each shape with a vector, counted from the bank itself.
std::map<int, int> image_offsets() {
  g80::Bank bank = g80::Bank::fresh();
  EXPECT_EQ(g80::read_bank(as_bytes(read_text(example_bank)), bank), g80::BankRead::loaded);
  std::map<int, int> offsets;
  int at = 0;
  for (int s = 0; s < g80::shape_count; ++s) {
    const g80::ShapeRecords list = g80::shape_records(bank, s);
    if (list.count == 0) continue;
    offsets[s] = at;
    at += 4 * list.count;
  }
  return offsets;
}

const char animations[] =
    "vex animations 1\n"
    "animation digits rate 12 mode back-and-forth\nframe 0 3\nframe 1 1\nframe 2 255\nframe 1 7\n"
    "animation Blink mode once\nframe 42 2\n"
    "animation none\n";

// The assembler table read back: the offset table's words, and each label's words.
struct Assembled {
  std::vector<int> offsets;
  std::map<std::string, std::vector<int>> labelled;
  std::vector<std::string> labels;  // in order
};

Assembled assemble(const std::string& text) {
  Assembled out;
  std::istringstream lines(text);
  std::string line;
  std::vector<int>* words = &out.offsets;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == ';') continue;
    if (line.back() == ':') {
      const std::string label = line.substr(0, line.size() - 1);
      EXPECT_EQ(out.labelled.count(label), 0u) << label;
      out.labels.push_back(label);
      words = &out.labelled[label];
      continue;
    }
    unsigned value = 0;
    char end = 0;
    EXPECT_EQ(std::sscanf(line.c_str(), "\t.dw\th'%4X%c", &value, &end), 2) << line;
    EXPECT_EQ(end, '\t') << line;
    words->push_back(static_cast<int>(value));
  }
  return out;
}

using VexpackFramesTest = ToolTest;

TEST_F(VexpackFramesTest, AssemblerFrameTablesHoldTheImagesOffsets) {
  fixture("font.g80", as_bytes(read_text(example_bank)));
  fixture("font.g80.anim", as_bytes(animations));
  for (const int base : {0, 0x2000}) {
    char base_text[8];
    std::snprintf(base_text, sizeof base_text, "%X", base);
    const ToolResult result = run(VEXPACK, {"--base", base_text, "font.g80", "font.bin", "f.inc"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::map<int, int> offsets = image_offsets();
    Assembled table = assemble(read_text(folder / "f.inc"));
    ASSERT_EQ(table.offsets.size(), offsets.size());
    EXPECT_EQ(table.labels, (std::vector<std::string>{"digits", "Blink", "none"}));
    // rate, mode, frame count, then address and ticks of each frame.
    const auto at = [&](int s) { return offsets.at(s) + base; };
    EXPECT_EQ(table.labelled["digits"],
              (std::vector<int>{12, 2, 4, at(0), 3, at(1), 1, at(2), 255, at(1), 7}));
    EXPECT_EQ(table.labelled["Blink"], (std::vector<int>{30, 1, 1, at(42), 2}));
    EXPECT_EQ(table.labelled["none"], (std::vector<int>{30, 0, 0}));
    // The same addresses as the offset table's.
    EXPECT_EQ(table.labelled["digits"][3], table.offsets[0]);
    EXPECT_EQ(table.labelled["digits"][5], table.offsets[1]);
    EXPECT_EQ(table.labelled["Blink"][3], table.offsets.back());
  }
  const std::string text = read_text(folder / "f.inc");
  EXPECT_NE(text.find("; animation digits: 4 frames, 12 a second, back-and-forth\ndigits:\n"
                      "\t.dw\th'000C\t; rate\n\t.dw\th'0002\t; mode\n\t.dw\th'0004\t; frames\n"
                      "\t.dw\th'2000\t; frame 1, shape 0\n\t.dw\th'0003\t; ticks\n"),
            std::string::npos)
      << text;
}

TEST_F(VexpackFramesTest, HeaderFrameTablesAreCAndCPlusPlus) {
  fixture("font.g80", as_bytes(read_text(example_bank)));
  fixture("font.g80.anim", as_bytes(animations));
  const ToolResult result = run(VEXPACK, {"--base", "100", "font.g80", "font.bin", "font.h"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::map<int, int> offsets = image_offsets();
  const auto at = [&](int s) { return std::to_string(offsets.at(s) + 0x100); };
  const std::string check =
      "#include \"font.h\"\n#include \"font.h\"\nint main(void) {\n"
      "  static const unsigned short want[] = {" +
      at(0) + ", " + at(1) + ", " + at(2) + ", " + at(1) +
      "};\n"
      "  static const unsigned char ticks[] = {3, 1, 255, 7};\n"
      "  int i, bad = 0;\n"
      "  for (i = 0; i < FONT_DIGITS_FRAMES; ++i)\n"
      "    bad |= font_digits_offsets[i] != want[i] || font_digits_ticks[i] != ticks[i];\n"
      "  bad |= font_digits_offsets[0] != font_offsets[0] || font_digits_offsets[2] != "
      "font_offsets[2];\n"
      "  bad |= font_Blink_offsets[0] != " +
      at(42) +
      " || font_Blink_ticks[0] != 2;\n"
      "  bad |= FONT_DIGITS_FRAMES != 4 || FONT_DIGITS_RATE != 12 || FONT_DIGITS_MODE != "
      "FONT_BACK_AND_FORTH;\n"
      "  bad |= FONT_BLINK_FRAMES != 1 || FONT_BLINK_RATE != 30 || FONT_BLINK_MODE != FONT_ONCE;\n"
      "  bad |= FONT_NONE_FRAMES != 0 || FONT_NONE_MODE != FONT_LOOP;\n"
      "  return bad;\n}\n";
  fixture("check.c", as_bytes(check));
  const std::string flags = " -Wall -Wextra -Wpedantic -Werror check.c -o check && ./check";
  for (const std::string& command : {std::string(VEX_CC) + " -std=c99" + flags,
                                     std::string(VEX_CXX) + " -x c++ -std=c++20" + flags}) {
    EXPECT_EQ(std::system(("cd '" + folder.string() + "' && " + command).c_str()), 0) << command;
  }
}

TEST_F(VexpackFramesTest, AFrameOfAShapeNotPackedIsRefused) {
  fixture("font.g80", as_bytes(read_text(example_bank)));
  fixture("font.g80.anim",
          as_bytes("vex animations 1\nanimation ok\nframe 1 1\nanimation gap\nframe 1 1\n"
                   "frame 50 1\n"));
  fixture("old.inc", as_bytes("old table"));
  const ToolResult result = run(VEXPACK, {"font.g80", "font.bin", "old.inc"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "vexpack: animation gap, frame 2: shape 50 has no vector, so it is not packed and the "
            "frame has no address; nothing was written\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "font.bin"));
  EXPECT_EQ(read_text(folder / "old.inc"), "old table");
}

// The animation file is an input: no output may replace it, however it is named.
TEST_F(VexpackFramesTest, NoOutputReplacesTheAnimationFile) {
  fixture("font.g80", as_bytes(read_text(example_bank)));
  fixture("font.g80.anim", as_bytes(animations));
  std::filesystem::create_symlink("font.g80.anim", folder / "link.inc");
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"font.g80", "font.g80.anim"},
       "vexpack: the image font.g80.anim and the animation file font.g80.anim are the same "
       "file; nothing was written\n"},
      {{"font.g80", "font.bin", "link.inc"},
       "vexpack: the table link.inc and the animation file font.g80.anim are the same file; "
       "nothing was written\n"},
  };
  for (const auto& c : cases) {
    const ToolResult result = run(VEXPACK, c.arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(read_text(folder / "font.g80.anim"), animations);
    EXPECT_FALSE(std::filesystem::exists(folder / "font.bin"));
  }
}

TEST_F(VexpackFramesTest, BadLinesOfTheAnimationFileAreWarnings) {
  fixture("font.g80", as_bytes(read_text(example_bank)));
  fixture("font.g80.anim", as_bytes("vex animations 1\nanimation a\nframe 99 1\nframe 3 1\n"
                                    "animation 2b\nframe 4 4\n"));
  const ToolResult result = run(VEXPACK, {"font.g80", "font.bin", "f.inc"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err,
            "vexpack: warning: font.g80.anim: line 3: the frame's shape '99' is not a shape 0 to "
            "77; the line is kept as it is\n"
            "vexpack: warning: font.g80.anim: line 5: the animation name '2b' is not 1 to 31 "
            "letters, digits and _ starting with a letter; the animation is kept as it is, "
            "unread\n");
  Assembled table = assemble(read_text(folder / "f.inc"));
  EXPECT_EQ(table.labels, std::vector<std::string>{"a"});
  EXPECT_EQ(table.labelled["a"], (std::vector<int>{30, 0, 1, table.offsets[3], 1}));
  // Without an animation file the table is the offset table alone.
  std::filesystem::remove(folder / "font.g80.anim");
  ASSERT_EQ(run(VEXPACK, {"font.g80", "font.bin", "f.inc"}).status, 0);
  EXPECT_EQ(read_text(folder / "f.inc").find("animation"), std::string::npos);
}

// With --into the frame tables follow the table of the mapped shapes: a frame's address is where
// the image holds its shape, as that table gives it.
TEST_F(VexpackFramesTest, IntoWritesFrameTablesOfTheMappedShapes) {
  fixture("font.g80", as_bytes(read_text(example_bank)));
  ASSERT_EQ(run(VEXPACK, {"font.g80", "font.bin"}).status, 0);
  ASSERT_EQ(run(VEXRIP, {"font.bin", "game.g80", "game.map"}).status, 0);
  const std::string bank = read_text(folder / "game.g80");
  fixture("game.g80.anim", as_bytes("vex animations 1\nanimation walk\nframe 2 1\nframe 0 4\n"));
  const ToolResult result =
      run(VEXPACK, {"--into", "font.bin", "--map", "game.map", "game.g80", "new.bin", "new.inc"});
  ASSERT_EQ(result.status, 0) << result.err;
  Assembled table = assemble(read_text(folder / "new.inc"));
  const std::map<int, int> offsets = image_offsets();
  EXPECT_EQ(table.labelled["walk"],
            (std::vector<int>{30, 0, 2, offsets.at(2), 1, offsets.at(0), 4}));
  EXPECT_EQ(table.labelled["walk"][3], table.offsets[2]);
  EXPECT_EQ(bank, read_text(folder / "game.g80"));  // the bank is only read
}

}  // namespace
