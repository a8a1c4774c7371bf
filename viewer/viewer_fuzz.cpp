// libFuzzer target for the viewer's walks over an image: any bytes placed in the ROM image at
// any address up to just past its end, through the shape scans both ways, the census, and the
// drawing walk with its trace lines on the headless screen, at a zoom reached by the zoom keys.
// After each scan and the census their results must keep to what the operations promise. Built
// once per configuration (vexview and vexview10).
//
// Input: bytes 0 and 1 the address (little-endian, taken modulo the buffer size plus 8); byte 2
// the zoom, bits 0..5 a number of zoom steps, out when bit 6 is set, in otherwise, and with bit
// 7 set the bytes before the address are zero (so that the backward scan may find nothing);
// the rest is placed at the address. The bytes after it hold one-record shapes, so that a walk
// ends soon after the input's bytes instead of running through thousands of zero records.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/headless/headless.h"
#include "viewer/census.h"
#include "viewer/image.h"
#include "viewer/state.h"
#include "viewer/viewer.h"
#include "viewer/zoom.h"

namespace {

using vexview::address;
using vexview::is_boundary;
using vexview::settings::image_size;

constexpr std::size_t header = 3;
constexpr int stride = vexview::settings::byte_scan ? 1 : 4;

const std::uint8_t* input;
std::size_t input_size;

void require(bool holds) {
  if (!holds) std::abort();
}

void fill_image(int start, bool zeros_before) {
  std::memset(vexview::vectorlist, 0, sizeof vexview::vectorlist);
  const int first = zeros_before ? (std::min(start, image_size) + 3) / 4 * 4 : 0;
  for (int i = first; i < image_size; i += 4) vexview::vectorlist[i] = 0x80;
  const std::size_t at = static_cast<std::size_t>(std::min(start, image_size));
  std::memcpy(vexview::vectorlist + at, input + header,
              std::min(input_size - header, static_cast<std::size_t>(image_size) - at));
}

void set_zoom(std::uint8_t steps) {
  for (int k = 0; k < (steps & 63); ++k)
    (steps & 64) != 0 ? vexview::zoom_out() : vexview::zoom_in();
  require(vexview::zoom > 0 && vexview::zoom <= vexview::settings::zoom_max);
}

// The next shape starts just after the first boundary at or after the address; without one the
// address stays.
void check_next(int from, int to) {
  int first = from;
  while (first < image_size && !is_boundary(first)) first += stride;
  require(first < image_size ? to == first + 4 : to == from);
}

// The previous shape starts just after a boundary at least 8 bytes back and above offset 0, the
// nearest one the scan's stride meets; without one the address stays.
void check_previous(int from, int to) {
  if (from <= 8) return require(to == from);
  int nearest = from - 8;
  while (nearest > 0 && !is_boundary(nearest)) nearest -= stride;
  require(nearest > 0 ? to == nearest + 4 : to == from);
}

// The census counts the records whose flags byte lies in the buffer (the last may be cut by its
// end) from the address up to the first end flag, and finds no more colour codes than records.
void check_census() {
  const int records_left = address < image_size ? (image_size - address + 3) / 4 : 0;
  require(vexview::vector_count >= 0 && vexview::vector_count <= records_left);
  require(vexview::colour_count() <= std::min<int>(vexview::vector_count, vexview::colour_codes));
  for (int k = 0; k + 1 < vexview::vector_count; ++k)
    require((vexview::vectorlist[address + 4 * k] & 0x80) == 0);
}

void walk_image() {
  vexview::reset_state();
  const int start = (input[0] | input[1] << 8) % (image_size + 8);
  fill_image(start, (input[2] & 0x80) != 0);
  set_zoom(input[2]);

  address = static_cast<std::int16_t>(start);
  const std::int16_t next = vexview::next_shape_address();
  check_next(start, next);
  address = next;
  const std::int16_t previous = vexview::previous_shape_address();
  check_previous(next, previous);
  address = static_cast<std::int16_t>(start);
  vexview::census();
  check_census();
  vexview::plot();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < header) return 0;
  input = data;
  input_size = size;
  platform::headless::run(platform::headless::Script{}, walk_image);
  return 0;
}
