// The editor's window title: the program, the bank's file, a '*' when the bank has changed since
// it was last loaded or saved (bank_document.h), the current shape (and its room in the ROM
// image), the grid step, the preview's rotation and how move points are shown.
#pragma once
#include <string>

namespace vexdraw {

// "vexdraw - bank.g80* - shape 3 - grid 3 - turn 40 - moves marked"; after a load of a file that
// was not a bank, and until the bank has a file again, "vexdraw - rom.bin (not a bank) - ...".
// With the bank's map loaded (bank_map.h) the shape's room follows its number: "shape 3 - 11 of
// 11 records - grid 3 ...", "shape 3 - 12 of 11 records, outgrows its room - grid 3 ...". With
// the beam look on (the b key), " - beam" ends the title.
std::string window_title();
void update_title();  // sets it; the platform passes on only a change

}  // namespace vexdraw
