// The `t` key of the viewer: the records at the current address, walked as the viewer walks them
// to draw the shape, shown as a table over the screen a page at a time.
#pragma once
#include <string>
#include <vector>

namespace vexview {

// One row per record walked, up to the one whose end flag ends the walk (or the image's end).
std::vector<std::string> record_table_rows();

// Shows the rows (Page Down / Page Up page them); any other key closes the table.
void show_record_table();

}  // namespace vexview
