// The font table: every printable character drawn, no two alike, a gap between neighbours.
#include "platform/font.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Walks character codes and checks the row bytes of their glyphs; this helper, true when no row
// has a bit set, serves both the characters that need pixels and those that must have none.
bool empty(const Glyph& g) {
  for (auto row : g) {
    if (row != 0) return false;
  }
  return true;
}

TEST(Font, EveryPrintableCharacterButSpaceHasPixels) {
  EXPECT_TRUE(empty(glyph(' ')));
  for (int c = 33; c <= 126; ++c)
    EXPECT_FALSE(empty(glyph(static_cast<unsigned char>(c)))) << char(c);
}

TEST(Font, NoTwoCharactersShareAGlyph) {
  for (int a = 33; a <= 126; ++a) {
    for (int b = a + 1; b <= 126; ++b) {
      EXPECT_NE(glyph(static_cast<unsigned char>(a)), glyph(static_cast<unsigned char>(b)))
          << char(a) << " and " << char(b);
    }
  }
}

TEST(Font, TheLeftAndRightColumnsStayBlankSoNeighboursDoNotTouch) {
  for (int c = 32; c <= 126; ++c) {
    // 0x81 covers the leftmost and rightmost pixel, so glyphs drawn 8 pixels apart keep two blank
    // columns between them.
    for (auto row : glyph(static_cast<unsigned char>(c))) EXPECT_EQ(row & 0x81, 0) << char(c);
  }
}

TEST(Font, CharactersOutsideThePrintableRangeAreBlank) {
  // 31 and 127 lie directly outside the range.
  for (int c : {0, 9, 31, 127, 128, 255})
    EXPECT_TRUE(empty(glyph(static_cast<unsigned char>(c)))) << c;
}

}  // namespace
}  // namespace platform
