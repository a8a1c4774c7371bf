// The shift flags held now and at the last button press.
#include "platform/shift_state.h"

namespace platform {

namespace {
constexpr int known_flags =
    shift_flag::right_shift | shift_flag::left_shift | shift_flag::ctrl | shift_flag::alt;

int held = 0;
int at_press = 0;
}  // namespace

int shift_state() { return held; }

void set_shift_state(int flags) { held = flags & known_flags; }

int press_shift_state() { return at_press; }

void note_button_press() { at_press = held; }

void reset_shift_state() {
  held = 0;
  at_press = 0;
}

}  // namespace platform
