// The encoder: the current shape into G-80 vector records, and the space bar's test encoding
// `export` (spelled export_, the bare word being reserved in C++).
#pragma once
#include "g80_record.h"
#include "globals.h"

namespace vexdraw {

// The record of the vector from point k - 1 to point k of the current shape (1 <= k < count),
// every coordinate multiplied by `scale` and truncated first; the last vector carries the end
// flag.
g80::Record shape_record(int k, double scale);

// Encodes the current shape into `transform` at the build's encoder scale. Records behind the
// shape's own are left as they were; a shape without vectors leaves the buffer alone.
void encode_current();

// Encodes the current shape, repaints the screen and draws the preview.
void export_();

}  // namespace vexdraw
