// From a drawing's outlines to editor shapes: the outlines mapped onto the editor's drawing
// box (fitted around the start point, or scaled from the root's user space), flattened,
// coloured with the nearest editor colour, rounded to whole pixels, long vectors split and, when
// a shape would hold more than 100 points, simplified until it fits (and refused when that
// strays too far from the drawing).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "svg/svg_reader.h"

namespace vexsvg {

struct Placing {
  bool fit = true;         // fit the drawing's bounding box into the box around the start point
  double scale = 1;        // otherwise: root user units times this, the origin on the start point
  double tolerance = 0.5;  // the largest distance from the curves, in editor pixels
  // A simplified shape that strays from the outline by more than a tenth of the diagonal of its
  // box (and more than a pixel) is not the drawing: refused unless this is set.
  bool any_error = false;
};

struct MadeShape {
  std::vector<std::array<std::int16_t, 3>> points;  // x, y, colour; point 0 the start point
  int moves = 0;                                    // points of colour 0 after point 0
  std::vector<int> colours;                         // the line colours used, in order
  double largest_error = 0;  // pixels between the outline and the points, both ways
  double simplified_to = 0;  // the simplification's tolerance in pixels, 0 when none was needed
  int points_needed = 0;     // the points before simplification
};

struct Shapes {
  std::vector<MadeShape> shapes;
  std::string failure;      // when not empty, why nothing is written
  bool too_coarse = false;  // the failure is a simplification that strays too far
};

// The editor's colour 1..15 whose default palette colour lies nearest to `colour`.
int nearest_colour(Rgb colour);

// The mapping of root user space onto editor pixels for the figures (all of them, so that
// shapes made of parts of one drawing stay in register); none when fitting a drawing whose
// extent is past what a double holds.
std::optional<Matrix> placing_matrix(const std::vector<Figure>& figures, const Placing& placing);

// One shape per entry of `groups`, each a list of indices into `figures`, drawn in order.
Shapes make_shapes(const std::vector<Figure>& figures,
                   const std::vector<std::vector<std::size_t>>& groups, const Placing& placing);

}  // namespace vexsvg
