// The census of the shape at `address`: record count and colour codes.
#include "viewer/census.h"

#include <algorithm>

#include "g80/record.h"
#include "viewer/state.h"

namespace vexview {

namespace {

// The older viewer counts the colour bits unshifted: twice the code.
int colour_code(std::uint8_t flags) {
  const int code = g80::decode_flags(flags).colour;
  return settings::colour_code_shift ? code : code << 1;
}

}  // namespace

void census() {
  std::fill(std::begin(colors), std::end(colors), false);
  vector_count = 0;
  if (address < 0) return;
  // Only the flags byte of each record is read, so a record cut by the end of the buffer still
  // counts when its flags byte lies inside it.
  for (int i = address; i < settings::image_size; i += g80::record_size) {
    ++vector_count;
    const std::uint8_t flags = vectorlist[i];
    const int code = colour_code(flags);
    if (code < colour_codes) colors[code] = true;
    if (g80::decode_flags(flags).end) return;
  }
}

int colour_count() {
  return static_cast<int>(std::count(std::begin(colors), std::end(colors), true));
}

}  // namespace vexview
