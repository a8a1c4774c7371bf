// The stroke font reader: decoding of commands, unpacking of characters, and the tables read
// from a font image, at the edges of what it accepts.
#include "fontconv/stroke_font.h"

#include <gtest/gtest.h>

#include <vector>

#include "fontconv/chr_writer.h"

namespace {

using namespace vexfont;

// Checks the reader from single commands up to whole images. The Decode test walks a table of byte
// pairs, the Unpack tests run on bare definitions without a font around them, and the ReadFont
// tests build images with chr::build_font, mostly from small_layout, and look at the global tables
// afterwards. Those tables are shared by the tests, so each ReadFont test loads its own font
// first.
struct Decoded {
  std::uint8_t byte0, byte1;
  int opcode, x, y;
};

// The rows cover the four opcodes and both ends of the coordinate range, -64 and 63.
const Decoded decoded[] = {
    {0x85, 0x02, Move_To, 5, 2},    {0x85, 0x82, Line_To, 5, 2},   {0x05, 0x82, Do_Scan, 5, 2},
    {0x00, 0x00, End, 0, 0},        {0x7F, 0x40, End, -1, -64},    {0x3F, 0x3F, End, 63, 63},
    {0xFF, 0xC0, Line_To, -1, -64}, {0xBF, 0x3F, Move_To, 63, 63},
};

TEST(Decode, OpcodeFromTheHighBitsAndSevenBitSignedValues) {
  for (const Decoded& c : decoded) {
    const std::uint8_t command[2] = {c.byte0, c.byte1};
    // No row expects 99, so a coordinate that decode fails to store shows up.
    std::int16_t x = 99, y = 99;
    EXPECT_EQ(decode(command, &x, &y), c.opcode) << std::hex << int{c.byte0} << " " << int{c.byte1};
    EXPECT_EQ(x, c.x) << std::hex << int{c.byte0} << " " << int{c.byte1};
    EXPECT_EQ(y, c.y) << std::hex << int{c.byte0} << " " << int{c.byte1};
  }
}

TEST(Unpack, BareEndIsOneRecord) {
  const std::uint8_t definitions[] = {0x85, 0x82, 0x00, 0x00};
  std::unique_ptr<Stroke[]> records;
  // Index 2 skips the Line To in front, so only the End is counted.
  ASSERT_EQ(unpack(definitions, 2, &records), 1);
  EXPECT_EQ(records[0].opcode, End);
  EXPECT_EQ(records[0].x, 0);
  EXPECT_EQ(records[0].y, 0);
}

TEST(Unpack, RecordsUpToAndIncludingTheFirstEnd) {
  std::vector<std::uint8_t> definitions;
  // The move after End must not be counted; taking it in would give 5 records instead of 4.
  for (const chr::Command& command : {chr::move_to(1, 2), chr::line_to(3, -2),
                                      chr::Command{1, -5, 7}, chr::end, chr::move_to(9, 9)}) {
    const auto pair = chr::encode(command);
    definitions.insert(definitions.end(), pair.begin(), pair.end());
  }
  std::unique_ptr<Stroke[]> records;
  ASSERT_EQ(unpack(definitions.data(), 0, &records), 4);
  const Stroke expected[] = {{Move_To, 1, 2}, {Line_To, 3, -2}, {Do_Scan, -5, 7}, {End, 0, 0}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(records[k].opcode, expected[k].opcode) << k;
    EXPECT_EQ(records[k].x, expected[k].x) << k;
    EXPECT_EQ(records[k].y, expected[k].y) << k;
  }
}

// Covers codes 0x30 to 0x32 with no glyph for 0x31, whose offset therefore stays 0 and marks it
// absent. Each glyph has two 2-byte commands, which puts 0x32 at offset 4 and makes 8 bytes of
// definitions.
chr::Font_Layout small_layout() {
  return {"test font\r\n",
          "TEST",
          0x30,
          3,
          8,
          0,
          -2,
          {{0x30, 7, {chr::move_to(1, 2), chr::end}}, {0x32, 5, {chr::line_to(3, 4), chr::end}}}};
}

TEST(ReadFont, FillsTheTablesFromTheFirstCode) {
  const auto image = chr::build_font(small_layout());
  ASSERT_EQ(read_font(image.data(), image.size()), Read_Result::accepted) << refusal;
  EXPECT_EQ(Header.nchrs, 3);
  EXPECT_EQ(Header.first, 0x30);
  EXPECT_EQ(Header.org_to_dec, -2);
  EXPECT_EQ(Offset[0x30], 0);
  EXPECT_EQ(Offset[0x31], 0);
  EXPECT_EQ(Offset[0x32], 4);
  EXPECT_EQ(Char_Width[0x30], 7);
  EXPECT_EQ(Char_Width[0x32], 5);
  EXPECT_EQ(Font_Length, 8u);
  EXPECT_EQ(Font[4], 0x83);  // Line To (3, 4)
  EXPECT_TRUE(present(0x30));
  EXPECT_FALSE(present(0x31));
  EXPECT_TRUE(present(0x32));
}

TEST(ReadFont, ForgetsTheTablesOfAnEarlierFont) {
  auto layout = small_layout();
  const auto first = chr::build_font(layout);
  ASSERT_EQ(read_font(first.data(), first.size()), Read_Result::accepted) << refusal;
  // The count stays 3, so the second font covers 0x40 to 0x42 and overlaps none of the first
  // font's codes.
  layout.first = 0x40;
  layout.glyphs = {{0x40, 6, {chr::end}}};
  const auto second = chr::build_font(layout);
  ASSERT_EQ(read_font(second.data(), second.size()), Read_Result::accepted) << refusal;
  EXPECT_EQ(Offset[0x32], 0);
  EXPECT_EQ(Char_Width[0x30], 0);
  EXPECT_FALSE(present(0x32));
}

TEST(ReadFont, AcceptsAFileOneByteShorterThan64KiB) {
  auto image = chr::build_font(small_layout());
  image.resize(size_limit - 1, 0);
  EXPECT_EQ(read_font(image.data(), image.size()), Read_Result::accepted) << refusal;
  // The 9 is three table entries of 3 bytes each, so the length is 65535 - 144 - 9 = 65382.
  EXPECT_EQ(Font_Length, size_limit - 1 - tables_offset - 9);
}

TEST(ReadFont, AcceptsCodesUpTo255) {
  // 0x7F is the highest first code a signed byte can hold, and 127 + 129 - 1 = 255 is the last
  // code allowed.
  const auto image = chr::build_font(
      {"", "TEST", 0x7F, 129, 8, 0, 0, {{0x7F, 4, {chr::end}}, {0xFF, 4, {chr::end}}}});
  ASSERT_EQ(read_font(image.data(), image.size()), Read_Result::accepted) << refusal;
  EXPECT_TRUE(present(0xFF));
  EXPECT_EQ(Offset[0xFF], 2);
}

TEST(ReadFont, AcceptsAnEndInTheLastTwoBytes) {
  auto layout = small_layout();
  // The definitions are now 4 + 6 = 10 bytes and the final End takes bytes 8 and 9, the last place
  // the check still reads.
  layout.glyphs[1].commands = {chr::move_to(1, 1), chr::line_to(2, 2), chr::end};
  const auto image = chr::build_font(layout);
  EXPECT_EQ(read_font(image.data(), image.size()), Read_Result::accepted) << refusal;
}

}  // namespace
