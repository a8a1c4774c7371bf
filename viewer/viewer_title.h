// The viewer's window title: the program, the file shown, the address and the zoom.
#pragma once
#include <string>

namespace vexview {

std::string window_title();  // "vexview - rom.bin - addr 0x0028 (40) - zoom 1.00"
void update_title();         // sets it; the platform passes on only a change

}  // namespace vexview
