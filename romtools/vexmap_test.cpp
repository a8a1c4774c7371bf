// vexmap's whole table: the title, 64 block lines ending at FFFF, the locations in lower case.
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tool_test.h"

namespace {

// Written out in full, not computed, so that a mistake in the tool's bit table cannot repeat
// itself here. A13 and A12 drive the same location bit, 0x10, so the blocks at 1000, 2000 and 3000
// all give 0010. For B000, A15 gives 0x08 and A13 with A12 gives 0x10, together 0018. The 64
// blocks thus reach 32 locations: 16 without bit 0x10, once each, and 16 with it, three times
// each.
const std::string expected_table =
    "G-80 Address PROM decoder\n"
    "address= 0000-03FF prom location= 0000\n"
    "address= 0400-07FF prom location= 0001\n"
    "address= 0800-0BFF prom location= 0002\n"
    "address= 0C00-0FFF prom location= 0003\n"
    "address= 1000-13FF prom location= 0010\n"
    "address= 1400-17FF prom location= 0011\n"
    "address= 1800-1BFF prom location= 0012\n"
    "address= 1C00-1FFF prom location= 0013\n"
    "address= 2000-23FF prom location= 0010\n"
    "address= 2400-27FF prom location= 0011\n"
    "address= 2800-2BFF prom location= 0012\n"
    "address= 2C00-2FFF prom location= 0013\n"
    "address= 3000-33FF prom location= 0010\n"
    "address= 3400-37FF prom location= 0011\n"
    "address= 3800-3BFF prom location= 0012\n"
    "address= 3C00-3FFF prom location= 0013\n"
    "address= 4000-43FF prom location= 0004\n"
    "address= 4400-47FF prom location= 0005\n"
    "address= 4800-4BFF prom location= 0006\n"
    "address= 4C00-4FFF prom location= 0007\n"
    "address= 5000-53FF prom location= 0014\n"
    "address= 5400-57FF prom location= 0015\n"
    "address= 5800-5BFF prom location= 0016\n"
    "address= 5C00-5FFF prom location= 0017\n"
    "address= 6000-63FF prom location= 0014\n"
    "address= 6400-67FF prom location= 0015\n"
    "address= 6800-6BFF prom location= 0016\n"
    "address= 6C00-6FFF prom location= 0017\n"
    "address= 7000-73FF prom location= 0014\n"
    "address= 7400-77FF prom location= 0015\n"
    "address= 7800-7BFF prom location= 0016\n"
    "address= 7C00-7FFF prom location= 0017\n"
    "address= 8000-83FF prom location= 0008\n"
    "address= 8400-87FF prom location= 0009\n"
    "address= 8800-8BFF prom location= 000a\n"
    "address= 8C00-8FFF prom location= 000b\n"
    "address= 9000-93FF prom location= 0018\n"
    "address= 9400-97FF prom location= 0019\n"
    "address= 9800-9BFF prom location= 001a\n"
    "address= 9C00-9FFF prom location= 001b\n"
    "address= A000-A3FF prom location= 0018\n"
    "address= A400-A7FF prom location= 0019\n"
    "address= A800-ABFF prom location= 001a\n"
    "address= AC00-AFFF prom location= 001b\n"
    "address= B000-B3FF prom location= 0018\n"
    "address= B400-B7FF prom location= 0019\n"
    "address= B800-BBFF prom location= 001a\n"
    "address= BC00-BFFF prom location= 001b\n"
    "address= C000-C3FF prom location= 000c\n"
    "address= C400-C7FF prom location= 000d\n"
    "address= C800-CBFF prom location= 000e\n"
    "address= CC00-CFFF prom location= 000f\n"
    "address= D000-D3FF prom location= 001c\n"
    "address= D400-D7FF prom location= 001d\n"
    "address= D800-DBFF prom location= 001e\n"
    "address= DC00-DFFF prom location= 001f\n"
    "address= E000-E3FF prom location= 001c\n"
    "address= E400-E7FF prom location= 001d\n"
    "address= E800-EBFF prom location= 001e\n"
    "address= EC00-EFFF prom location= 001f\n"
    "address= F000-F3FF prom location= 001c\n"
    "address= F400-F7FF prom location= 001d\n"
    "address= F800-FBFF prom location= 001e\n"
    "address= FC00-FFFF prom location= 001f\n";

// Splits at line ends and drops them. The line end that closes the text adds no empty last
// element, and an empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

using VexmapTest = ToolTest;

// Compares the output as one string, so spacing, the case of the digits and the final line end
// count too. The tool is run without arguments because it refuses any.
TEST_F(VexmapTest, PrintsTheTitleAndSixtyFourBlocks) {
  const ToolResult result = run(VEXMAP, {});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, expected_table);
  EXPECT_EQ(result.err, "");
}

// One expected line with its place in the output. Counting blocks from 1 makes the number equal to
// the line's index, since the title takes index 0.
struct TellingRow {
  int block;  // counted from 1
  const char* line;
};

// Blocks 5 and 9 differ in address but share location 0010 through the common input of A12 and
// A13. Block 35 starts at 34 * 0x400 = 0x8800, where A15 and A11 give 0x08 + 0x02 = 000a, a
// lower-case digit beside upper-case addresses. Block 53 starts at 0xD000, where A15, A14 and A12
// give 0x08 + 0x04 + 0x10 = 001c.
constexpr TellingRow telling_rows[] = {
    {1, "address= 0000-03FF prom location= 0000"},  {4, "address= 0C00-0FFF prom location= 0003"},
    {5, "address= 1000-13FF prom location= 0010"},  {9, "address= 2000-23FF prom location= 0010"},
    {17, "address= 4000-43FF prom location= 0004"}, {35, "address= 8800-8BFF prom location= 000a"},
    {53, "address= D000-D3FF prom location= 001c"}, {64, "address= FC00-FFFF prom location= 001f"},
};

TEST_F(VexmapTest, TellingRowsSitAtTheirBlocks) {
  const std::vector<std::string> lines = lines_of(run(VEXMAP, {}).out);
  // The title and 64 blocks make 65 lines. The check must end the test on a mismatch, because the
  // loop below indexes up to lines[64] without a bounds check.
  ASSERT_EQ(lines.size(), 65u);
  for (const TellingRow& row : telling_rows) EXPECT_EQ(lines[row.block], row.line) << row.block;
}

}  // namespace
