// The colour data both ways and the decoder of a record's fields.
#include <gtest/gtest.h>

#include "g80/colours.h"
#include "g80/record.h"

namespace {

TEST(Colours, EveryCodeOfTheTableLeadsBackToItsColourAndNoOtherCodeDoes) {
  int found = 0;
  for (int code = 0; code < g80::colour_codes; ++code) {
    const int colour = g80::editor_colour_of(static_cast<std::uint8_t>(code));
    if (colour < 0) continue;
    ++found;
    EXPECT_EQ(g80::colour_code_of(colour), code);
  }
  EXPECT_EQ(found, g80::editor_colours);
  EXPECT_EQ(g80::editor_colour_of(0x3A), 14);  // yellow: red 3, green 2, blue 2
  EXPECT_EQ(g80::editor_colour_of(1), -1);
}

// The least sum of level differences, ties to the lower index; `first` leaves out colour 0.
TEST(Colours, NearestEditorColourOfACode) {
  const struct {
    std::uint8_t code;
    int first, nearest;
  } cases[] = {
      {0x00, 0, 0},
      {0x00, 1, 1},  // no colour at all: black, or blue when black is out
      {0x01, 0, 0},
      {0x01, 1, 1},  // blue 1: black and blue are both one away
      {0x03, 0, 9},
      {0x3F, 0, 15},  // blue 3: light blue; all 3: white
      {0x15, 0, 8},
      {0x35, 0, 8},  // 1 1 1: dark grey; 3 1 1: dark grey and light red both two away
      {0x3A, 1, 14},
      {0x2A, 0, 7},  // CLUT codes find themselves
  };
  for (const auto& c : cases)
    EXPECT_EQ(g80::nearest_editor_colour(c.code, c.first), c.nearest) << int{c.code};
}

TEST(Colours, HardwareShowsEachLevelInThirdsAndNamesSayWhereThatDiffers) {
  EXPECT_EQ(g80::hardware_rgb(g80::colour_code_of(14)), (g80::Rgb{255, 170, 170}));
  EXPECT_EQ(g80::hardware_rgb(g80::colour_code_of(6)), (g80::Rgb{170, 170, 0}));
  EXPECT_EQ(g80::hardware_name(14), "yellow (pink on the hardware)");
  EXPECT_EQ(g80::hardware_name(6), "brown (olive on the hardware)");
  EXPECT_EQ(g80::hardware_name(12), "light red");
  EXPECT_EQ(g80::hardware_name(0), "black");
}

TEST(RecordFields, EachFieldFromItsBits) {
  const std::uint8_t record[] = {0xBB, 0x2C, 0x5D, 0x03};
  const g80::RecordFields f = g80::decode_record(record);
  EXPECT_TRUE(f.end);
  EXPECT_EQ(f.colour, 0x1D);
  EXPECT_TRUE(f.beam);
  EXPECT_EQ(f.length, 0x2C);
  EXPECT_EQ(f.angle, 0x35D);
  EXPECT_TRUE(f.vector);

  const std::uint8_t other[] = {0x7E, 0x00, 0xFF, 0x04};
  const g80::RecordFields g = g80::decode_record(other);
  EXPECT_FALSE(g.end);
  EXPECT_EQ(g.colour, 0x3F);
  EXPECT_FALSE(g.beam);
  EXPECT_EQ(g.angle, 0x4FF);
  EXPECT_FALSE(g.vector);
}

// The encoder's record depends on the two points only through their differences of magnitudes.
TEST(RecordFields, ComputedRecordIsTheRecordOfItsDifferences) {
  const struct {
    std::int16_t px, py, qx, qy;
  } pairs[] = {{224, 232, 230, 200}, {5, 5, -3, 9}, {-10, -20, -15, -2}, {0, 0, 255, -1}};
  for (const auto& p : pairs)
    EXPECT_EQ(g80::compute_record(p.px, p.py, p.qx, p.qy, 7, false),
              g80::record_of_differences(std::abs(p.px) - std::abs(p.qx),
                                         std::abs(p.py) - std::abs(p.qy), 7, false));
}

}  // namespace
