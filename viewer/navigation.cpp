// Moving the address: the shape scans, the arrow-key steps and the typed address, each ending
// with the full redraw.
#include "platform/console.h"
#include "platform/graphics.h"
#include "viewer/image.h"
#include "viewer/state.h"
#include "viewer/viewer.h"

namespace vexview {

namespace {

// Stands in for a reply that could not be read; being negative, it fails address_accepted, so the
// address stays as it was.
constexpr long refused = -1;

void step(AddressStep s) {
  address = stepped_address(s);
  redraw_view();
}

}  // namespace

void clear_screen() {
  platform::setfillstyle(platform::SOLID_FILL, 0);
  platform::bar(0, 0, 639, 479);
}

void redraw() {
  draw_box();
  plot();
}

void redraw_view() {
  if (settings::clears_drawing_area) {
    platform::setfillstyle(platform::SOLID_FILL, 0);
    // Clears only the drawing area; the status column starts at x = 500 and is cleared by plot
    // itself.
    platform::bar(0, 0, 460, 460);
  }
  redraw();
}

void skip() {
  address = next_shape_address();
  redraw_view();
}

void skip_back() {
  address = previous_shape_address();
  redraw_view();
}

void address_up() { step(up_step); }
void address_down() { step(down_step); }
void address_right() { step(right_step); }
void address_left() { step(left_step); }

void gotoaddr() {
  platform::console_write("Enter Address to goto (0x prefix for hex):\n");
  char reply[text_size];
  const bool read = platform::console_read_word(reply, sizeof reply) == platform::ReadResult::ok;
  const long value = read ? typed_number(reply) : refused;
  // The range is checked on the long, before the cast: 66036 cut to 16 bits would pass as 500.
  if (address_accepted(value)) address = static_cast<std::int16_t>(value);
  // The whole screen is cleared, since the prompt and the reply may lie outside the area
  // redraw_view clears.
  clear_screen();
  redraw();
}

}  // namespace vexview
