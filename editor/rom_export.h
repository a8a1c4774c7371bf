// The ROM binary export (e): the current shape's G-80 records, raw, into a file.
#pragma once

namespace vexdraw {

// Asks for a name, writes 4 bytes per vector of the current shape at full size, reports,
// waits for a key and redraws.
void write_shape();

}  // namespace vexdraw
