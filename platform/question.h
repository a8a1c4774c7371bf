// A question on the console that y or n answers (Escape counts as n), as the window programs ask
// before a save replaces a file of another kind.
#pragma once
#include <string_view>

namespace platform {

// Prints `question` (on two lines, broken after its first ": ", when it would not fit on one
// line of the screen), waits for y, n or Escape, ends the line, and returns true for y.
bool ask_yes_no(std::string_view question);

}  // namespace platform
