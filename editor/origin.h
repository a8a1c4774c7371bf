// The origin tool (o): moves the whole current shape so that a clicked point lands on the
// crossing of the axes.
#pragma once

namespace vexdraw {

// Waits for a left click in the drawing area with crosshair lines following the snapped
// pointer, then moves every point of the current shape by the click's offset from (224, 232).
void origin();

}  // namespace vexdraw
