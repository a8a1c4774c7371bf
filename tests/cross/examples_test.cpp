// The packed image, its table and the sheet committed in examples/ are what vexpack and vexsheet
// make of the example bank now: the other folders' tests compare with these files instead of
// running the other programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(ExamplesEndToEnd, CommittedFilesAreWhatTheToolsMakeNow) {
  const support::TempFolder folder(support::TempFolder::Enter::no);
  const std::filesystem::path examples = VEX_EXAMPLES;
  std::filesystem::copy_file(examples / "vexfont.g80", folder / "vexfont.g80");
  const auto status = [&](const std::vector<std::string>& args) {
    return support::run_child(args, {.folder = folder.path()}).status;
  };
  ASSERT_EQ(status({VEXPACK, "vexfont.g80", "vexfont.bin", "vexfont.inc"}), 0);
  ASSERT_EQ(status({VEXSHEET, "vexfont.g80", "vexfont.svg"}), 0);
  for (const char* name : {"vexfont.bin", "vexfont.inc", "vexfont.svg"}) {
    const std::string made = support::read_file(folder / name);
    EXPECT_FALSE(made.empty()) << name;
    EXPECT_TRUE(made == support::read_file(examples / name))
        << name << " differs from the tools' output";
  }
}

}  // namespace
