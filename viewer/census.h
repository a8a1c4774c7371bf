// The census of the shape at `address`: how many records it has and which colour codes they use,
// read from the flags bytes alone.
#pragma once

#include "viewer/viewer_settings.h"

namespace vexview {

// Records are counted while their flags byte lies inside the buffer: a record cut by the end of
// the buffer is counted (though the walk that draws does not draw it).
// Fills colors and vector_count, stopping after the first record with the end flag.
void census();
// Distinct colour codes found by the last census.
int colour_count();

}  // namespace vexview
