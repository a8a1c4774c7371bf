// The image buffer without the screen: file reading, the boundary test and the scans, the
// clamped steps and the typed address.
#include "viewer/image.h"

#include <sys/stat.h>

#include <climits>

#include "viewer/viewer_fixture.h"

namespace vexview {
namespace {

using support::write_file;
using testing::Bytes;
// One row of the scan tables. `what` labels a failure, and `next` equals `start` where the scan
// should find no boundary.
struct Scan {
  const char* what;
  int start;
  Bytes bytes;  // placed at `at`
  int at;
  int next;
};

class ImageTest : public testing::InTempFolder {
 protected:
  // Runs `scan` on each case's bytes alone in the buffer, from the case's start address.
  template <std::size_t N>
  static void expect_scans(const Scan (&cases)[N], std::int16_t (*scan)()) {
    // The reset comes first in each round, so that bytes placed by an earlier case cannot act as a
    // boundary in a later one.
    for (const auto& c : cases) {
      reset_state();
      put(c.at, c.bytes);
      address = static_cast<std::int16_t>(c.start);
      EXPECT_EQ(scan(), c.next) << c.what;
    }
  }
};

// The buffer is not cleared between loads: 0 to 99 come from the second file, 100 to 4999 from the
// first, and 5000 was written by neither.
TEST_F(ImageTest, ShorterFileLeavesTheEarlierImageBehindIt) {
  write_file("big.bin", Bytes(5000, 0x11));
  write_file("small.bin", Bytes(100, 0x22));
  ASSERT_EQ(read_image("big.bin"), ReadImage::loaded);
  ASSERT_EQ(read_image("small.bin"), ReadImage::loaded);
  EXPECT_EQ(vectorlist[99], 0x22);
  EXPECT_EQ(vectorlist[100], 0x11);
  EXPECT_EQ(vectorlist[4999], 0x11);
  EXPECT_EQ(vectorlist[5000], 0);
}

// The file is ten bytes too long, and the whole buffer is compared with its beginning, so a wrong
// offset or a short copy would show.
TEST_F(ImageTest, LongerFileKeepsItsFirstBytes) {
  Bytes bytes = counting(settings::image_size + 10);
  write_file("long.bin", bytes);
  EXPECT_EQ(read_image("long.bin"), ReadImage::truncated);
  EXPECT_TRUE(std::equal(std::begin(vectorlist), std::end(vectorlist), bytes.begin()));
}

// The edge between the two results: a file that just fills the buffer loses nothing, so it must
// report loaded.
TEST_F(ImageTest, FileOfExactlyTheBufferSizeIsNotTruncated) {
  write_file("exact.bin", counting(settings::image_size));
  EXPECT_EQ(read_image("exact.bin"), ReadImage::loaded);
}

TEST_F(ImageTest, FailedOpenOrReadLeavesTheBufferAlone) {
  // A marker value: the last check finds it again only if none of the five failing reads wrote to
  // the start of the buffer.
  vectorlist[0] = 0x33;
  std::filesystem::create_directory("folder");
  // Nothing opens this pipe for writing, so an ordinary blocking open for reading would hang the
  // test.
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  EXPECT_EQ(read_image("missing.bin"), ReadImage::not_opened);
  EXPECT_EQ(read_image("folder"), ReadImage::not_opened);
  EXPECT_EQ(read_image("pipe"), ReadImage::not_opened);  // refused at once, not waited on
  EXPECT_EQ(read_image("/dev/zero"), ReadImage::not_opened);
  EXPECT_EQ(read_image("/proc/self/mem"), ReadImage::read_error);  // its first read fails
  EXPECT_EQ(vectorlist[0], 0x33);
}

TEST_F(ImageTest, SkipIsAByteScanFromTheAddressItself) {
  // Any byte can count as a record's first. With 0x90 at 41, the high byte tested is the one at
  // 44, and the result is 45. At 19997 the fourth byte would be past the buffer, so those flags do
  // not count, while 19996 is still a whole record and gives 20000.
  const Scan cases[] = {
      {"end record at the address", 40, {0x81, 10, 0, 0}, 40, 44},
      {"flagged length byte", 40, {0x01, 0x90, 0, 0, 0}, 40, 45},
      {"flagged angle byte", 40, {0x01, 0x01, 0xC0, 0, 0, 0}, 40, 46},
      {"flag with an invalid high byte", 0, {0x80, 0, 0, 4}, 0, 0},
      {"nothing up to the end", 100, {}, 0, 100},
      {"boundary before the address", 8, {0x80, 0, 0, 0}, 0, 8},
      {"last whole record", 19990, {0x80, 0, 0, 0}, 19996, 20000},
      {"flag at the last three offsets", 19990, {0x80, 0x80, 0x80}, 19997, 19990},
  };
  expect_scans(cases, next_shape_address);
}

TEST_F(ImageTest, SkipBackStartsEightBytesBackAndNeverTestsOffsetZero) {
  // In the first case offset 12 holds the end just before address 16; the scan begins at 8, passes
  // 7, 6 and 5, and stops at 4. From 9 it begins at 1, the lowest offset it ever tests. Starts of
  // 8 or less come back unchanged.
  const Scan cases[] = {
      {"from a shape start to the previous start",
       16,
       {0x01, 5, 0, 0, 0x81, 5, 0, 0, 0x01, 5, 0, 0, 0x81, 5, 0, 0},
       0,
       8},
      {"boundary only at offset 0", 40, {0x80, 0, 0, 0}, 0, 40},
      {"at 8", 8, {0x80, 0, 0, 0, 0x80, 0, 0, 0}, 0, 8},
      {"below 8", 5, {0x80, 0x80, 0, 0, 0}, 0, 5},
      {"boundary at 1 from 9", 9, {0, 0x80, 0, 0, 0}, 0, 5},
      {"the end record just before is stepped over", 44, {0x81, 5, 0, 0}, 40, 44},
  };
  expect_scans(cases, previous_shape_address);
}

TEST_F(ImageTest, AddressStepsClamp) {
  struct Case {
    int start;
    AddressStep step;
    int result;
  };
  // Steps that would cross a limit stop on it: 19990 + 4 gives 19992 and 2 - 4 gives 0. A start of
  // 20000, which a skip over the last record can produce, is pulled back to 19992 even by a step
  // up.
  const Case cases[] = {
      {19992, up_step, 19992}, {19990, right_step, 19992}, {2, left_step, 0},
      {0, down_step, 0},       {20000, up_step, 19992},    {7, down_step, 6},
      {7, right_step, 11},     {7, left_step, 3},          {7, up_step, 8},
  };
  for (const auto& c : cases) {
    address = static_cast<std::int16_t>(c.start);
    // The rows have no label, so the start and the change identify a failing one.
    EXPECT_EQ(stepped_address(c.step), c.result) << c.start << " " << c.step.change;
  }
}

// A leading zero does not mean octal, reading stops at the first character that is no digit, and a
// bare 0x has no digits and gives 0. The overlong negative word gives -LONG_MAX, not LONG_MIN,
// because the sign is applied after saturation.
TEST(TypedAddress, NumbersAsThePromptReadsThem) {
  struct Case {
    const char* word;
    long value;
  };
  // clang-format off
  const Case cases[] = {
      {"500", 500},  {"0x1F4", 500},   {"0X1f4", 500}, {"-4", -4},    {"+7", 7},
      {"010", 10},   {"12abc", 12},    {"abc", 0},     {"0x", 0},     {"-0x10", -16},
      {"", 0},       {"66036", 66036}, {"99999999999999999999999", LONG_MAX},
      {"-99999999999999999999999", -LONG_MAX},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(typed_number(c.word), c.value) << c.word;
}

// The check sets a range, not an alignment: 19991 is accepted although it is no multiple of four.
TEST(TypedAddress, AcceptedFromZeroUpToTheLastWholeRecordStart) {
  EXPECT_TRUE(address_accepted(0));
  EXPECT_TRUE(address_accepted(19991));
  EXPECT_FALSE(address_accepted(19992));
  EXPECT_FALSE(address_accepted(-4));
  EXPECT_FALSE(address_accepted(66036));  // would wrap to 500 in 16 bits
}

}  // namespace
}  // namespace vexview
