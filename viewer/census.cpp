// The census of the shape at `address`: record count and colour codes.
#include "viewer/census.h"

#include <algorithm>

#include "g80/record_walk.h"
#include "viewer/state.h"

namespace vexview {

namespace {

int colour_code(std::uint8_t flags) {
  const int bits = flags & 0x7E;
  return settings::colour_code_shift ? bits >> 1 : bits;
}

}  // namespace

void census() {
  std::fill(std::begin(colors), std::end(colors), false);
  vector_count = 0;
  g80::walk_records(vectorlist, address, [](const std::uint8_t* record) {
    ++vector_count;
    const int code = colour_code(record[0]);
    if (code < colour_codes) colors[code] = true;
    return (record[0] & 0x80) == 0;
  });
}

int colour_count() {
  return static_cast<int>(std::count(std::begin(colors), std::end(colors), true));
}

}  // namespace vexview
