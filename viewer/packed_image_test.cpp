// The viewer on the packed image of the example bank committed in examples/: from address 0, one
// F4 shows the second packed shape, at the address the packer's table gives it.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "viewer/viewer_scenario.h"

namespace vexview {
namespace {

using testing::Steps;
namespace scan = platform::scan;
using PackedImage = testing::Scenario;

// The start addresses of the assembler table, one "\t.dw\th'XXXX" line per shape.
std::vector<int> table_starts(const char* name) {
  std::vector<int> starts;
  std::ifstream table(name);
  for (std::string line; std::getline(table, line);)
    if (line.starts_with("\t.dw\th'")) starts.push_back(std::stoi(line.substr(7, 4), nullptr, 16));
  return starts;
}

TEST_F(PackedImage, OneSkipFromZeroShowsTheSecondShape) {
  std::filesystem::copy_file(VEX_EXAMPLES "/vexfont.bin", "font.bin");
  const std::vector<int> starts = table_starts(VEX_EXAMPLES "/vexfont.inc");
  ASSERT_EQ(starts.size(), 43u);
  ASSERT_EQ(starts[1], 44);  // shape 0 has 11 records

  run(Steps{}.load("font.bin").press(scan::F4));
  EXPECT_EQ(address, starts[1]);
  EXPECT_TRUE(shows(500, 64, "addr=0x002c", 5));
  EXPECT_EQ(vector_count, 5);  // shape 1, "1", has 5 records
}

}  // namespace
}  // namespace vexview
