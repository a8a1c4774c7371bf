// The ROM binary of the current shape (e): its bytes, its size, the name as typed, and failed
// saves that keep the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/globals.h"
#include "editor/scenario.h"
#include "platform/keyboard.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

using RomExport = InTempFolder;

// Loads `bank` (a shape file text) as shape 0, then exports it with `name`.
Outcome export_bank(const std::string& bank, const std::string& name) {
  write_file("in.g80", bank);
  Script script;
  rest(script, rest_x, rest_y, 1).extended(scan::F1).line("in.g80");
  rest(script, rest_x, rest_y, 1).key('e').line(name).key('x');
  return run_editor(rest(script, rest_x, rest_y, 2));
}

std::string tail(const Outcome& out, std::size_t n) {
  return out.console.substr(out.console.size() - n);
}

TEST_F(RomExport, ShapesWithoutVectorsWriteAnEmptyFileReportedAsSaved) {
  for (const char* bank : {"1\n224\n232\n0\n", "0\n"}) {
    const Outcome out = export_bank(bank, "empty.bin");
    const std::string report = "empty.bin\nempty.bin has been saved. Press any key.";
    EXPECT_EQ(tail(out, report.size()), report) << bank;
    ASSERT_TRUE(std::filesystem::exists("empty.bin"));
    EXPECT_EQ(std::filesystem::file_size("empty.bin"), 0u);
  }
}

TEST_F(RomExport, TenPixelsUpInWhite) {
  Script script;
  rest(script.extended(scan::F5), rest_x, rest_y, 1);
  rest(script.extended(scan::F5), rest_x, rest_y, 1);     // grid 1
  rest(script.mouse(480, 310, left), rest_x, rest_y, 2);  // the white swatch
  drag(script, 230, 232, 216, 222, left);
  rest(script, rest_x, rest_y, 1).key('e').line("Up.BIN").key('x');
  const Outcome out = run_editor(rest(script, rest_x, rest_y, 2));
  ASSERT_EQ(last_vector[0], 2);
  EXPECT_EQ(read_file("Up.BIN"), std::string("\xFF\x0B\xFF\x03", 4));
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"Up.BIN"});  // no extension added
  const std::string dialogue =
      "\nEnter the filename to write (filename.bin): Up.BIN\n"
      "Up.BIN has been saved. Press any key.";
  EXPECT_EQ(tail(out, dialogue.size()), dialogue);
  EXPECT_EQ(count_colour(500, 0, 639, 40, 0), 140 * 41);  // redrawn
}

TEST_F(RomExport, FullShapeWrites396BytesWithOneEndFlag) {
  std::string bank = "100\n";
  for (int k = 0; k < 100; ++k)
    bank += std::to_string(100 + 2 * k) + "\n" + std::to_string(k % 2 ? 200 : 210) + "\n7\n";
  export_bank(bank, "full.bin");
  const std::string bytes = read_file("full.bin");
  ASSERT_EQ(bytes.size(), 396u);
  for (int i = 0; i < 99; ++i) EXPECT_EQ((bytes[4 * i] & 0x80) != 0, i == 98) << i;
}

TEST_F(RomExport, ALineFeedByteIsWrittenAsItIs) {
  export_bank("2\n224\n232\n0\n233\n232\n15\n", "lf.bin");  // 9 px right: length byte 0x0A
  EXPECT_EQ(read_file("lf.bin"), std::string("\xFF\x0A\xFF\x00", 4));
}

TEST_F(RomExport, FailuresAreReportedAndKeepTheOldFile) {
  write_file("old.bin", "old");
  std::filesystem::create_directory("dir.bin");
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"nowhere/x.bin", "Problem saving file!  Is your disk ok?  Hit any key.\n"},
      {"dir.bin", "Problem saving file!  Is your disk ok?  Hit any key.\n"},
      {"twenty-characters.bi", "File name too long: at most 19 characters.  Hit any key.\n"},
  };
  for (const auto& c : cases) {
    const Outcome out = export_bank("2\n224\n232\n0\n224\n222\n15\n", c.name);
    EXPECT_EQ(tail(out, std::string(c.message).size()), c.message) << c.name;
  }
  EXPECT_EQ(read_file("old.bin"), "old");
  EXPECT_EQ(folder_entries("."), (std::vector<std::string>{"dir.bin", "in.g80", "old.bin"}));
}

// The e key on every shape of the example bank, one after the other, writes files whose
// concatenation is the bank's packed image committed beside it (the image vexpack makes of it).
TEST_F(RomExport, ExportsOfTheExampleBankMakeThePackedImage) {
  std::filesystem::copy_file(VEX_EXAMPLES "/vexfont.g80", "vexfont.g80");
  Script script;
  rest(script, rest_x, rest_y, 1).extended(scan::F1).line("vexfont.g80");
  constexpr int shapes = 43;
  for (int k = 0; k < shapes; ++k) {
    rest(script, rest_x, rest_y, 1).key('e').line("s" + std::to_string(k)).key('x');
    rest(script, rest_x, rest_y, 1).extended(scan::F4);
  }
  run_editor(rest(script, rest_x, rest_y, 2));
  ASSERT_EQ(current, shapes);
  std::string exports;
  for (int k = 0; k < shapes; ++k) exports += read_file("s" + std::to_string(k));
  EXPECT_EQ(exports.size(), 1208u);
  EXPECT_TRUE(read_file(VEX_EXAMPLES "/vexfont.bin") == exports);
}

}  // namespace
}  // namespace vexdraw
