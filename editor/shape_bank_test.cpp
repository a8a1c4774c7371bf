// The shape file's text form: what a save writes and what a load takes.
#include "editor/shape_bank.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/globals.h"
#include "editor/store.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace vexdraw {
namespace {

using support::read_file;
using support::write_file;
using TestFolder = support::TempFolder;

class ShapeBank : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_globals();
    clear_all();
  }
  // Writes with the test support's write_file rather than files::save, so these tests cover the
  // text alone and not the replacing of a file.
  static bool save(const char* name) {
    write_file(name, bank_text());
    return true;
  }
  static BankRead load(const char* name) {
    const std::string text = read_file(name);
    return read_bank({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  }
  TestFolder folder;
};

std::string repeated(const std::string& block, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += block;
  return all;
}

// Each of the 78 shapes takes four lines: the count 1, then x 224, y 232 and colour 0 of its start
// point; 78 * 4 = 312.
TEST_F(ShapeBank, FreshStoreSavesAs312LinesWithCrLf) {
  ASSERT_TRUE(save("fresh.g80"));
  EXPECT_EQ(read_file("fresh.g80"), repeated("1\r\n224\r\n232\r\n0\r\n", 78));
}

// Shape 7 ends up with three points, the last at both limits of int16, and shape 77, the last of
// the bank, with none. The store is cleared before the load, so the values compared can only have
// come from the file.
TEST_F(ShapeBank, SaveThenLoadGivesBackEveryPointInUse) {
  current = 7;
  append_point(-5, -300, 15);
  append_point(32767, -32768, 0);
  current = 77;
  last_vector[77] = 0;
  ASSERT_TRUE(save("round.g80"));
  const auto counts = std::to_array(last_vector);
  int16 points[shape_count][max_points][3];
  std::memcpy(points, vectorlist, sizeof points);
  clear_all();
  // Set after the clear, at the first index past the three points the file gives shape 7, to show
  // that the load writes no further than the count.
  vectorlist[7][3][0] = 99;  // beyond the count: left as it is
  ASSERT_EQ(load("round.g80"), BankRead::loaded);
  EXPECT_EQ(std::to_array(last_vector), counts);
  for (int s = 0; s < shape_count; ++s)
    for (int k = 0; k < last_vector[s]; ++k)
      for (int i = 0; i < 3; ++i) ASSERT_EQ(vectorlist[s][k][i], points[s][k][i]);
  EXPECT_EQ(vectorlist[7][1][1], -300);
  EXPECT_EQ(vectorlist[7][2][1], -32768);
  EXPECT_EQ(vectorlist[7][3][0], 99);
}

TEST_F(ShapeBank, AnyWhiteSpaceSeparatesTheNumbers) {
  // The three contents hold the same bank: (10, 20, 0) and (30, -40, 5) in shape 0, then 77 shapes
  // of the single point (1, 2, 3). A leading plus sign is taken too.
  const std::string lf = "2\n10\n20\n0\n+30\n-40\n5\n" + repeated("1\n1\n2\n3\n", 77);
  // Ends without any white space, so the last number is closed by the end of the file.
  std::string one_line = "2 10\t20 0 +30 -40 5";
  for (int i = 0; i < 77; ++i) one_line += " 1 1 2 3";
  const std::string blank_lines =
      "\r\n\r\n2\r\n\r\n10 20 0\r\n30\r\n-40\r\n5\r\n" + repeated("1 1 2 3\n", 77);
  for (const std::string& content : {lf, one_line, blank_lines}) {
    clear_all();
    write_file("shapes.g80", content);
    ASSERT_EQ(load("shapes.g80"), BankRead::loaded);
    EXPECT_EQ(last_vector[0], 2);
    EXPECT_EQ(vectorlist[0][1][0], 30);
    EXPECT_EQ(vectorlist[0][1][1], -40);
    EXPECT_EQ(vectorlist[0][1][2], 5);
    EXPECT_EQ(vectorlist[77][0][0], 1);
    EXPECT_EQ(vectorlist[77][0][2], 3);
  }
}

// The 75 blocks fill shapes 0 to 74. Shapes 75 to 77 get a second point beforehand, so a count of
// 2 afterwards shows they were neither read nor cleared, and the result is still `loaded`.
TEST_F(ShapeBank, ShortFileReplacesOnlyTheShapesItReaches) {
  for (int s = 75; s < 78; ++s) {
    current = static_cast<int16>(s);
    append_point(1, 1, 1);
  }
  write_file("font.g80", repeated("1\n0\n0\n0\n", 75));
  ASSERT_EQ(load("font.g80"), BankRead::loaded);
  EXPECT_EQ(vectorlist[74][0][0], 0);
  for (int s = 75; s < 78; ++s) {
    EXPECT_EQ(last_vector[s], 2) << s;
    EXPECT_EQ(vectorlist[s][0][0], 224) << s;
  }
}

// Values are taken one at a time, not by whole points: point 1 becomes (4, 5, 7), with x and y
// from the file and the colour from the store, and point 2 stays (70, 80, 9).
TEST_F(ShapeBank, FileEndingInsideABlockKeepsWhatItDoesNotSupply) {
  current = 0;
  append_point(50, 60, 7);
  append_point(70, 80, 9);
  write_file("cut.g80", "3\n1\n2\n3\n4\n5");  // count 3, point 0, half of point 1
  ASSERT_EQ(load("cut.g80"), BankRead::loaded);
  EXPECT_EQ(last_vector[0], 3);
  EXPECT_EQ(vectorlist[0][0][0], 1);
  EXPECT_EQ(vectorlist[0][1][0], 4);
  EXPECT_EQ(vectorlist[0][1][1], 5);
  EXPECT_EQ(vectorlist[0][1][2], 7);  // not supplied
  EXPECT_EQ(vectorlist[0][2][0], 70);
  EXPECT_EQ(last_vector[1], 1);
}

// The x stands where the colour of shape 0 belongs, so that colour stays 0 from the clear. Had
// reading gone on after it, shape 1 would no longer start at 224.
TEST_F(ShapeBank, NonNumberStopsAllFurtherReads) {
  write_file("bad.g80", "1\n5\n6\nx\n1\n9\n9\n9\n");
  ASSERT_EQ(load("bad.g80"), BankRead::loaded);
  EXPECT_EQ(vectorlist[0][0][0], 5);
  EXPECT_EQ(vectorlist[0][0][1], 6);
  EXPECT_EQ(vectorlist[0][0][2], 0);
  EXPECT_EQ(vectorlist[1][0][0], 224);
}

// The first file has a complete, valid block before the bad count, and shape 0 must still not take
// it: a refusal leaves the store untouched, however late the bad value comes.
TEST_F(ShapeBank, OutOfRangeCountOrColourRefusesTheWholeFile) {
  const char* files[] = {
      "1\n1\n1\n1\n101\n",             // a count above 100 in the second block
      "-1\n",                          // a negative count
      "2\n1\n1\n1\n2\n2\n16\n",        // a colour above 15
      "1\n1\n1\n-1\n",                 // a negative colour
      "1\n1\n1\n1\n99999999999999\n",  // a count far beyond any integer
  };
  current = 0;
  // Gives shape 0 two points, which the loop expects after each file. The store is not rebuilt
  // between files, so a change made by one would show in the following checks too.
  append_point(3, 4, 5);
  for (const char* content : files) {
    write_file("range.g80", content);
    EXPECT_EQ(load("range.g80"), BankRead::out_of_range) << content;
    EXPECT_EQ(last_vector[0], 2) << content;
    EXPECT_EQ(vectorlist[0][0][0], 224) << content;
    EXPECT_EQ(vectorlist[0][1][2], 5) << content;
    EXPECT_EQ(last_vector[1], 1) << content;
  }
}

}  // namespace
}  // namespace vexdraw
