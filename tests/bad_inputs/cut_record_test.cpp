// A ROM image whose last record is cut short (its length is not a multiple of 4), given to the
// console tools: every byte there is listed, and vexprobe, which looks at a record's first byte
// only, still reports the shape start after a flagged cut record. Nothing is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(CutRecord, ToolsListEveryByteOfTheCutRecord) {
  const support::TempFolder folder(support::TempFolder::Enter::no);
  const std::string image = folder / "cut.bin";
  support::write_file(image, std::string("\x00\x01\x02\x03\x81\x05", 6));
  const struct {
    std::vector<std::string> args;
    std::string input;
    std::string out;
  } runs[] = {
      {{VEXHEX, image}, "", "G-80 Sprite Reader-- \t" + image + "\n\n0x00: 00 01 02 03 81 05 \n"},
      {{VEXLIST, image},
       "",
       "G-80 Sprite ASCIItizer-- \t" + image + "\n\n\t.db\th'00, h'01, h'02, h'03, h'81, h'05, \n"},
      {{VEXPROBE},
       image + " 0\n",
       "G-80 Sprite scanner-- \t\nEnter file name: Enter start address: 0x00\n0x08\n"},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.args[0]);
    const support::ChildResult result =
        support::run_child(run.args, {.input = run.input, .errors_to_output = true});
    EXPECT_EQ(result.out, run.out);
    EXPECT_EQ(result.status, 0);
  }
}

}  // namespace
