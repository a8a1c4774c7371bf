// The `t` key: the current shape's records, the ones the `e` key writes (the stored coordinates,
// in both configurations), shown as a table over the screen, and the count of its vectors whose
// length wraps, which the window title names.
#pragma once
#include <string>
#include <vector>

#include "g80/record.h"

namespace vexdraw {

// The mark of a record that vexpack --into keeps as the image has it, `image` its bytes there:
// "kept as 75 08 80 00".
std::string kept_warning(const g80::Record& image);

// The table's rows, one per record, each with the warnings it needs.
std::vector<std::string> shape_table_rows();

// Shows the table a page at a time (Page Down / Page Up); any other key closes it.
void show_shape_table();

// The vectors of the current shape of 255 pixels or more.
int wrapping_vector_count();

}  // namespace vexdraw
