// The packed image, its table and the sheet committed in examples/ are what vexpack and vexsheet
// make of the example bank now.
#include <string>

#include "tool_process.h"

namespace {

using ExamplesTest = ToolTest;

TEST_F(ExamplesTest, CommittedFilesAreWhatTheToolsMakeNow) {
  const std::filesystem::path examples = VEX_EXAMPLES;
  std::filesystem::copy_file(examples / "vexfont.g80", folder / "vexfont.g80");
  ASSERT_EQ(run(VEXPACK, {"vexfont.g80", "vexfont.bin", "vexfont.inc"}).status, 0);
  ASSERT_EQ(run(VEXSHEET, {"vexfont.g80", "vexfont.svg"}).status, 0);
  for (const char* name : {"vexfont.bin", "vexfont.inc", "vexfont.svg"}) {
    const std::string made = read_text(folder / name);
    EXPECT_FALSE(made.empty()) << name;
    EXPECT_TRUE(made == read_text(examples / name)) << name << " differs from the tools' output";
  }
}

}  // namespace
