// The preview of the record buffer on the screen (`plot`) and the rebuild of the current shape
// from it (`trans`).
#pragma once

namespace vexdraw {

constexpr int preview_colour = 5;

// Draws the records of `transform` over the screen from the current shape's point 0, turned by
// `rotation`: at most count - 1 records (1.6: up to 125), ending after an end flag.
void plot();

// Rebuilds the current shape's positions from the records: point 0 at (224, 232), each further
// point one truncated step on, turned by `rotation`; colours and count stay.
void trans();

}  // namespace vexdraw
