// The census of the shape at `address`: record count and colour codes.
#include "census.h"

#include <algorithm>

#include "state.h"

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
  for (int i = address; whole_record(i); i += 4) {
    ++vector_count;
    const int code = colour_code(vectorlist[i]);
    if (code < colour_codes) colors[code] = true;
    if (vectorlist[i] & 0x80) break;
  }
}

int colour_count() {
  return static_cast<int>(std::count(std::begin(colors), std::end(colors), true));
}

}  // namespace vexview
