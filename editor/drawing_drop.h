// An SVG drawing dropped on the editor's window: vexsvg's conversion with its defaults becomes
// the current shape, the other shapes and the file name untouched, so no question about unsaved
// work comes first and one undo takes it back.
#pragma once

namespace vexdraw {

// Converts the drawing into the current shape and prints vexsvg's warnings and report on the
// console after the redraw; a drawing vexsvg refuses leaves the shape as it was, and its reason
// is shown until a key.
void take_in_drawing(const char* path);

}  // namespace vexdraw
