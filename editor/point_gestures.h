// The gestures that edit the points already drawn, told from the drawing gestures by Ctrl or
// Shift held when the button went down: Ctrl + left drag in the box picks the nearest point and
// moves it (a click only selects it), Shift + left or right click on a vector inserts a line or a
// move point into it, Ctrl + right click on a point deletes it, and Ctrl + left click right of
// the box gives the selected point the colour there.
#pragma once

namespace vexdraw {

// Runs the point gesture that this pass's button and the keys held at its press ask for, and
// returns true; false for a press that the drawing gestures and the colour pick take as before.
bool point_gesture();

}  // namespace vexdraw
