// vexsvg, the SVG converter: a drawing made in a vector editor or a browser tool becomes one
// shape of a shape bank (or several, one per top-level group), fitted into the editor's drawing
// box or scaled from the drawing's user space.
#pragma once

namespace vexsvg {

// The whole run; returns the exit status.
int run(int argc, char** argv);

}  // namespace vexsvg
