// The version-0.10 configuration: 4096-byte image, record-aligned scans, unshifted census colour
// values, zoom up to 1.0 and the Up step stopping at 4088.
#include "viewer/census.h"
#include "viewer/image.h"
#include "viewer/viewer_fixture.h"
#include "viewer/zoom.h"

namespace vexview {
namespace {

using support::write_file;
using testing::Bytes;
using Viewer10Test = testing::InTempFolder;

TEST_F(Viewer10Test, ImageHoldsFourKilobytes) {
  static_assert(sizeof vectorlist == 4096);
  write_file("long.bin", counting(5000));
  EXPECT_EQ(read_image("long.bin"), ReadImage::truncated);
  EXPECT_EQ(vectorlist[4095], counting(5000)[4095]);
}

TEST_F(Viewer10Test, ScansWholeRecordsAndTestsTheFlagAlone) {
  put(40, {0x01, 0x90, 0, 0, 0x80, 0, 0, 9});
  address = 40;
  EXPECT_EQ(next_shape_address(), 48);  // the flagged length byte at 41 is not looked at
  put(4092, {0x80, 0, 0, 0});
  address = 4000;
  EXPECT_EQ(next_shape_address(), 4096);
  address = 42;  // off the record grid: the flags at 44 and 4092 are never tested
  EXPECT_EQ(next_shape_address(), 42);
  address = 60;
  EXPECT_EQ(previous_shape_address(), 48);
  address = 56;  // 56 - 8 = 48, 44 is the flag
  EXPECT_EQ(previous_shape_address(), 48);
}

TEST_F(Viewer10Test, UpStopsAt4088WhileRightGoesOnTo19992) {
  address = 4088;
  EXPECT_EQ(stepped_address(up_step), 4088);
  EXPECT_EQ(stepped_address(right_step), 4092);
  address = 19990;
  EXPECT_EQ(stepped_address(right_step), 19992);
}

TEST_F(Viewer10Test, CensusColourValuesAreUnshiftedAndOnlyThoseBelow64Count) {
  put(0, {0x02, 1, 0, 0, 0x3E, 1, 0, 0, 0x40, 1, 0, 0, 0xFE, 1, 0, 0});
  census();
  EXPECT_EQ(vector_count, 4);
  EXPECT_EQ(colour_count(), 2);  // 2 and 62; 64 and 126 are not counted
  EXPECT_TRUE(colors[2]);
  EXPECT_TRUE(colors[62]);
}

TEST_F(Viewer10Test, CensusStopsAtTheEndOfTheSmallerBuffer) {
  address = 4092;
  census();
  EXPECT_EQ(vector_count, 1);
  address = 4096;
  census();
  EXPECT_EQ(vector_count, 0);
  address = 1;  // the last record, at 4093, is cut by the end but its flags byte counts
  census();
  EXPECT_EQ(vector_count, 1024);
}

TEST_F(Viewer10Test, ZoomInStopsAtOne) {
  for (int k = 0; k < 5; ++k) zoom_in();
  EXPECT_EQ(zoom, 1.0f);
  zoom_out();
  zoom_in();
  EXPECT_EQ(zoom, 1.0f);
}

}  // namespace
}  // namespace vexview
