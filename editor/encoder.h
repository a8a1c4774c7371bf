// The encoder: the current shape into G-80 vector records, and the space bar's test encoding
// `export` (spelled export_, the bare word being reserved in C++).
#pragma once
#include "editor/globals.h"

namespace vexdraw {

// Encodes the current shape into `transform` at the build's encoder scale. Records behind the
// shape's own are left as they were; a shape without vectors leaves the buffer alone.
void encode_current();

// Encodes the current shape, repaints the screen and draws the preview.
void export_();

}  // namespace vexdraw
