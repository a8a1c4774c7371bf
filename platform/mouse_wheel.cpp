// The notches of the mouse wheel turned and not yet taken.
#include "platform/mouse_wheel.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
int gathered = 0;
}  // namespace

void add_wheel_notches(int notches) {
  gathered = std::clamp(gathered + std::clamp(notches, -most_wheel_notches, most_wheel_notches),
                        -most_wheel_notches, most_wheel_notches);
}

int take_wheel_notches() { return std::exchange(gathered, 0); }

void clear_wheel() { gathered = 0; }

}  // namespace platform
