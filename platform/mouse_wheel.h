// The mouse wheel, an input of the window beside the keyboard and the mouse driver: the backend
// adds the notches turned, the program takes what has gathered since it last looked. A program
// that never looks at it is not affected by it.
#pragma once

namespace platform {

// The most notches kept either way: a program busy for long does not catch up without end.
constexpr int most_wheel_notches = 16;

void add_wheel_notches(int notches);  // positive: turned away from the user
int take_wheel_notches();             // the notches gathered, and none left
void clear_wheel();

}  // namespace platform
