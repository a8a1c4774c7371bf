// The census: record count and colour codes, read from the flags bytes only.
#include "viewer/census.h"

#include "viewer/viewer_fixture.h"

namespace vexview {
namespace {

using testing::Bytes;
using CensusTest = testing::InTempFolder;

struct Case {
  const char* what;
  int start;
  Bytes bytes;  // placed at `at`
  int at;
  int records, colours;
};

TEST_F(CensusTest, CountsUpToTheEndFlag) {
  const Case cases[] = {
      {"all zero image", 0, {}, 0, 5000, 1},
      {"one record, flags 129", 0, {129, 10, 0, 1}, 0, 1, 1},
      {"colour codes 0, 63 and 1", 0, {0x00, 1, 0, 0, 0x7E, 1, 0, 0, 0x83, 1, 0, 0}, 0, 3, 3},
      {"high byte 4 still ends it", 0, {0x01, 1, 0, 0, 0x80, 1, 0, 4}, 0, 2, 1},
      {"4 below the end", 19996, {}, 0, 1, 1},
      {"at the end", 20000, {}, 0, 0, 0},
      {"cut record at the end", 19998, {}, 0, 1, 1},   // its flags byte is inside the buffer
      {"all zero from address 1", 1, {}, 0, 5000, 1},  // the last record, at 19997, is cut
      {"unaligned start", 2, {0x01, 1, 0, 0, 0x80, 1, 0, 0}, 2, 2, 1},
  };
  for (const auto& c : cases) {
    reset_state();
    put(c.at, c.bytes);
    address = static_cast<std::int16_t>(c.start);
    census();
    EXPECT_EQ(vector_count, c.records) << c.what;
    EXPECT_EQ(colour_count(), c.colours) << c.what;
  }
}

TEST_F(CensusTest, StartsFromNothingEachTime) {
  put(0, {0x7E, 1, 0, 0, 0x80, 1, 0, 0});
  census();
  address = 4;
  census();
  EXPECT_EQ(vector_count, 1);
  EXPECT_FALSE(colors[63]);
  EXPECT_TRUE(colors[0]);
}

}  // namespace
}  // namespace vexview
