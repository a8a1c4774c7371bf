// vexfont writing to standard output mixes its banner and progress lines with the numbers; a
// file made that way looks like a shape bank but is not one, and vexpack and vexsheet refuse it
// naming the line and the likely cause, while the same font written to a named file is taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(FontToStandardOutput, PackerAndSheetSayItIsNotAShapeBank) {
  const support::TempFolder folder(support::TempFolder::Enter::no);
  const std::filesystem::path examples = VEX_EXAMPLES;
  std::filesystem::copy_file(examples / "vexfont.chr", folder / "x.chr");
  const auto run = [&](const std::vector<std::string>& args, const std::string& stdout_path = "") {
    return support::run_child(args, {.folder = folder.path(), .stdout_path = stdout_path});
  };
  ASSERT_EQ(run({VEXFONT, "x.chr"}, folder / "bank.g80").status, 0);
  ASSERT_EQ(run({VEXFONT, "x.chr", "named.g80"}).status, 0);

  const std::string message =
      ": bank.g80: not a shape bank: line 1 is 'Borland to G-80 Font Convertor (vex tool', not a "
      "number; was it written by vexfont to standard output? name an output file instead\n";
  const struct {
    const char* program;
    const char* name;
    const char* output;
  } readers[] = {{VEXPACK, "vexpack", "out.bin"}, {VEXSHEET, "vexsheet", "out.svg"}};
  for (const auto& reader : readers) {
    SCOPED_TRACE(reader.name);
    const support::ChildResult refused = run({reader.program, "bank.g80", reader.output});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, reader.name + message);
    EXPECT_FALSE(std::filesystem::exists(folder / reader.output));
    const support::ChildResult taken = run({reader.program, "named.g80", reader.output});
    EXPECT_EQ(taken.status, 0) << taken.err;
    EXPECT_TRUE(std::filesystem::exists(folder / reader.output));
  }
}

}  // namespace
