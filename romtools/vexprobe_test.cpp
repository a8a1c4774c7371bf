// vexprobe's dialogue and whole output: which bytes are tested for the end flag, the addresses
// printed after flagged records with their 16-bit wrap, the start address as typed, and the
// refusal of a missing or over-long file name.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/support/tool_test.h"

namespace {

constexpr char dialogue[] = "G-80 Sprite scanner-- \t\nEnter file name: Enter start address: ";

struct ProbeCase {
  const char* name;
  Bytes bytes;
  const char* start;  // what is typed after the file name
  const char* scan;   // the output after the dialogue
};

// clang-format off
const ProbeCase probe_cases[] = {
    {"start 0", {0x00, 0, 0, 0, 0x80, 0, 0, 0, 0xFF, 0x11, 0x22, 0x33}, " 0\n", "0x00\n0x08\n0x0C\n"},
    {"start 2 tests offsets 2, 6 and 10", {0x80, 0, 0x80, 0, 0, 0, 0x80, 0, 0, 0, 0, 0}, "\n2\n",
     "0x00\n0x08\n0x0C\n"},
    {"a flag at FFFC gives 0x00", {0x80, 0, 0, 0}, " FFFC\n", "0x00\n0x00\n"},
    {"addresses wrap past FFFF", Bytes(12, 0x80), " 0xFFF8\n", "0x00\n0xFFFC\n0x00\n0x04\n"},
    {"three digits from 0x100", Bytes(12, 0x80), " 0xf8\n", "0x00\n0xFC\n0x100\n0x104\n"},
    {"four digits from 0x1000", {0x80, 0, 0, 0}, " 0XFFC\n", "0x00\n0x1000\n"},
    {"empty file", {}, " 0\n", "0x00\n"},
    {"bit 7 off the record starts is ignored", {0x00, 0x80, 0xC0, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF},
     " 0\n", "0x00\n"},
    {"number without prefix", {0x80, 0, 0, 0}, " 100\n", "0x00\n0x104\n"},
    {"number taken modulo 65536", {0x80, 0, 0, 0}, " 10004\n", "0x00\n0x08\n"},
    {"negative number", {0x80, 0, 0, 0}, " -4\n", "0x00\n0x00\n"},
    {"no number keeps 0", {0x80, 0, 0, 0}, " zz\n", "0x00\n0x04\n"},
    {"end of input keeps 0", {0x80, 0, 0, 0}, "", "0x00\n0x04\n"},
};
// clang-format on

using VexprobeTest = ToolTest;

TEST_F(VexprobeTest, ListsTheAddressAfterEachFlaggedRecord) {
  for (const ProbeCase& test : probe_cases) {
    const std::string name = fixture("image.bin", test.bytes);
    const ToolResult result = run(VEXPROBE, {}, name + test.start);
    EXPECT_EQ(result.status, 0) << test.name;
    EXPECT_EQ(result.out, std::string(dialogue) + test.scan) << test.name;
    EXPECT_EQ(result.err, "") << test.name;
  }
}

// A large image of arbitrary bytes, starting at an address that is not a multiple of 4: every
// block, every run of 256 addresses and every wrap past FFFF gives the addresses printf gives.
TEST_F(VexprobeTest, ArbitraryBytesGiveTheAddressesPrintfGives) {
  Bytes bytes(300007);
  std::uint32_t seed = 12345;
  for (auto& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(seed >> 23);
  }
  const std::uint16_t first = 0x0E3B;
  std::string expected = std::string(dialogue) + "0x00";
  for (std::size_t i = 1; i < bytes.size(); i += 4) {  // 0x0E3B + 1 is a multiple of 4
    if ((bytes[i] & 0x80) == 0) continue;
    char text[16];
    std::snprintf(text, sizeof text, "\n0x%.2X", unsigned((first + i + 4) & 0xFFFF));
    expected += text;
  }
  expected += "\n";
  const ToolResult result = run(VEXPROBE, {}, fixture("image.bin", bytes) + " E3B\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out == expected) << "the output differs from printf's";
}

TEST_F(VexprobeTest, TakesANameOf79Characters) {
  const std::string name = fixture(std::string(75, 'n') + ".bin", {0x80, 0, 0, 0});
  const ToolResult result = run(VEXPROBE, {}, name + "\n0\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string(dialogue) + "0x00\n0x04\n");
}

TEST_F(VexprobeTest, RefusesANameOver79Characters) {
  const std::string name = fixture(std::string(76, 'n') + ".bin", {0x80, 0, 0, 0});
  const ToolResult result = run(VEXPROBE, {}, name + "\n0\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "G-80 Sprite scanner-- \t\nEnter file name: ");
  EXPECT_EQ(result.err, "File name longer than 79 characters... Exiting.\n");
}

TEST_F(VexprobeTest, EndOfInputBeforeANameEndsWithAMessage) {
  for (const char* input : {"", " \n\t\n"}) {
    const ToolResult result = run(VEXPROBE, {}, input);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "G-80 Sprite scanner-- \t\nEnter file name: ");
    EXPECT_EQ(result.err, "No file name given... Exiting.\n");
  }
}

}  // namespace
