// libFuzzer target for the viewer's walks over an image: any bytes placed in the ROM image at
// any address up to just past its end (the first two input bytes), through the shape scans both
// ways, the census, and the drawing walk with its trace lines on the headless screen. The rest
// of the image holds one-record shapes, so that a walk ends soon after the input's bytes instead
// of running through thousands of zero records on every input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "census.h"
#include "headless.h"
#include "image.h"
#include "state.h"
#include "viewer.h"

namespace {

const std::uint8_t* input;
std::size_t input_size;

void walk_image() {
  vexview::reset_state();
  const int start = (input[0] | input[1] << 8) % (vexview::settings::image_size + 8);
  for (std::size_t i = 0; i < sizeof vexview::vectorlist; ++i)
    vexview::vectorlist[i] = i % 4 == 0 ? 0x80 : 0x00;
  const std::size_t room = sizeof vexview::vectorlist - std::min<std::size_t>(start, sizeof vexview::vectorlist);
  std::memcpy(vexview::vectorlist + (sizeof vexview::vectorlist - room), input + 2,
              std::min(input_size - 2, room));

  vexview::address = static_cast<std::int16_t>(start);
  vexview::address = vexview::next_shape_address();
  vexview::address = vexview::previous_shape_address();
  vexview::address = static_cast<std::int16_t>(start);
  vexview::census();
  vexview::plot();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  input = data;
  input_size = size;
  platform::headless::run(platform::headless::Script{}, walk_image);
  return 0;
}
