// The editor's window title: the program, the bank's file, a '*' when the bank has changed since
// it was last loaded or saved, and the current shape.
#pragma once
#include <string>

namespace vexdraw {

void mark_bank_unchanged();  // the bank as it is now is the one loaded or saved
bool bank_changed();         // it differs from the one last marked
std::string window_title();  // "vexdraw - bank.g80* - shape 3"
void update_title();         // sets it; the platform passes on only a change

}  // namespace vexdraw
