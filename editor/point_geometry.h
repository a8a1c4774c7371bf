// What a click means in a shape: the point nearest to a place and the vector nearest to it, each
// within the reach of a click, so that a pick, a delete or an insert finds what the user aimed at.
#pragma once
#include "editor/globals.h"

namespace vexdraw {

// How far from a place a click still takes a point or a vector: 8 pixels, or the grid spacing
// (2 to the `grid_bits`) where that is more, so that any snapped position can reach a point.
int click_reach(int grid_bits);

// The index of the point of `points` (the first `count`) nearest to (px, py), when it lies
// within `reach` pixels (the first of equally near points); -1 when none does.
int nearest_point(const int16 (*points)[3], int count, int px, int py, int reach);

// The vector nearest to (px, py) within `reach` pixels, lines and moves alike, named by the
// index of its end point: the vector from point k - 1 to point k (the first of equally near
// ones); -1 when none is that near.
int nearest_vector(const int16 (*points)[3], int count, int px, int py, int reach);

}  // namespace vexdraw
