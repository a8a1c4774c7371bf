// The viewer's window title: the program, the file shown, the address and the zoom.
#pragma once
#include <string>

namespace vexview {

// "vexview - rom.bin - addr 0x0028 (40) - zoom 1.00", and " - beam" after it with the beam look
// on (the b key).
std::string window_title();
void update_title();  // sets it; the platform passes on only a change

}  // namespace vexview
