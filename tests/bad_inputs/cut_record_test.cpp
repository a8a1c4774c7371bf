// A ROM image whose last record is cut short (its length is not a multiple of 4), given to the
// console tools: every byte there is listed, and vexprobe, which looks at a record's first byte
// only, still reports the shape start after a flagged cut record. Nothing is refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "run_process.h"

namespace {

namespace fs = std::filesystem;

TEST(CutRecord, ToolsListEveryByteOfTheCutRecord) {
  std::string folder = (fs::temp_directory_path() / "vexcut.XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::string image = folder + "/cut.bin";
  std::ofstream(image, std::ios::binary) << std::string("\x00\x01\x02\x03\x81\x05", 6);
  const struct {
    std::string command;
    std::string out;
  } runs[] = {
      {std::string(VEXHEX) + " " + image,
       "G-80 Sprite Reader-- \t" + image + "\n\n0x00: 00 01 02 03 81 05 \n"},
      {std::string(VEXLIST) + " " + image,
       "G-80 Sprite ASCIItizer-- \t" + image + "\n\n\t.db\th'00, h'01, h'02, h'03, h'81, h'05, \n"},
      {"echo '" + image + " 0' | " + VEXPROBE,
       "G-80 Sprite scanner-- \t\nEnter file name: Enter start address: 0x00\n0x08\n"},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.command);
    const bad_inputs::ProcessRun result = bad_inputs::run_process(run.command + " 2>&1");
    EXPECT_EQ(result.out, run.out);
    EXPECT_EQ(result.status, 0);
  }
  fs::remove_all(folder);
}

}  // namespace
