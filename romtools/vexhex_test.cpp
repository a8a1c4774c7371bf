// vexhex's whole output: sixteen values a line, labels of two to four digits that wrap to 0x00
// after offset 65535.
#include <string>

#include "tests/support/tool_test.h"

namespace {

constexpr char banner[] = "G-80 Sprite Reader-- \t";

using VexhexTest = ToolTest;

TEST_F(VexhexTest, EmptyFilePrintsOnlyTheBannerAndALineEnd) {
  const ToolResult result = run(VEXHEX, {fixture("empty.bin", {})});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string(banner) + "empty.bin\n\n");
}

TEST_F(VexhexTest, SeventeenBytesMakeTwoLines) {
  const ToolResult result = run(VEXHEX, {fixture("seventeen.bin", counting_bytes(17)), "ignored"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string(banner) +
                            "seventeen.bin\n"
                            "\n0x00: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F "
                            "\n0x10: 10 "
                            "\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(VexhexTest, LabelsGrowToThreeDigitsAtOffset256) {
  const ToolResult result = run(VEXHEX, {fixture("image.bin", counting_bytes(0x102))});
  EXPECT_EQ(result.status, 0);
  const std::string tail =
      "\n0xF0: F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF "
      "\n0x100: 00 01 "
      "\n";
  ASSERT_GE(result.out.size(), tail.size());
  EXPECT_EQ(result.out.substr(result.out.size() - tail.size()), tail);
}

TEST_F(VexhexTest, LabelsWrapToZeroAfterOffset65535) {
  const ToolResult result = run(VEXHEX, {fixture("big.bin", counting_bytes(0x10000 + 17))});
  EXPECT_EQ(result.status, 0);
  const std::string tail =
      "\n0xFFF0: F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF "
      "\n0x00: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F "
      "\n0x10: 10 "
      "\n";
  ASSERT_GE(result.out.size(), tail.size());
  EXPECT_EQ(result.out.substr(result.out.size() - tail.size()), tail);
  EXPECT_NE(result.out.find("\n0x1000: 00 01 "), std::string::npos);
  // 4096 lines of 16 values, each "XX " with its label, then the wrapped part.
  std::size_t labels = 0;
  for (std::size_t at = result.out.find("\n0x"); at != std::string::npos;
       at = result.out.find("\n0x", at + 1))
    ++labels;
  EXPECT_EQ(labels, 4096u + 2);
}

// Standard input is read as a stream to its end, past the 64 KiB of an address space too, from
// a file and from a pipe alike.
TEST_F(VexhexTest, StandardInputIsReadToItsEnd) {
  const Bytes bytes = counting_bytes(0x10000 + 17);
  std::string expected = run(VEXHEX, {fixture("big.bin", bytes)}).out;
  expected.replace(sizeof banner - 1, std::string("big.bin").size(), "/dev/stdin");
  const ToolResult from_file = run(VEXHEX, {"/dev/stdin"}, std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(from_file.status, 0);
  EXPECT_EQ(from_file.out, expected);
  const ToolResult piped = support::run_child(
      {VEXHEX, "/dev/stdin"},
      {.input = std::string(bytes.begin(), bytes.end()), .input_through_pipe = true});
  ASSERT_EQ(piped.status, 0);
  EXPECT_EQ(piped.out, expected);
}

}  // namespace
