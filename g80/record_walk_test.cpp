// The record walk: which records of an image a walk from a start visits.
#include "g80/record_walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RecordWalk, VisitsWholeRecordsFromTheStartUntilStopped) {
  const struct {
    const char* what;
    std::size_t image_size;
    std::ptrdiff_t start;
    int stop_after;                    // the visit returns false at this many records; 0: never
    std::vector<std::size_t> visited;  // offsets of the records visited
  } cases[] = {
      {"every record", 12, 0, 0, {0, 4, 8}},         {"unaligned start", 12, 2, 0, {2, 6}},
      {"a record cut by the end", 10, 0, 0, {0, 4}}, {"start at the end", 12, 12, 0, {}},
      {"start past the end", 12, 40, 0, {}},         {"start before the image", 12, -4, 0, {}},
      {"stopped by the visit", 16, 0, 2, {0, 4}},    {"an empty image", 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> image(c.image_size);
    std::vector<std::size_t> visited;
    g80::walk_records(image, c.start, [&](const std::uint8_t* record) {
      visited.push_back(static_cast<std::size_t>(record - image.data()));
      return static_cast<int>(visited.size()) != c.stop_after;
    });
    EXPECT_EQ(visited, c.visited) << c.what;
  }
}

}  // namespace
