// The editor's mouse: finding it and installing the pointer at start-up, and waiting for its
// buttons to be let go.
#pragma once

namespace vexdraw {

void init_mouse();       // finds the mouse and installs the pointer, or ends the program
void install_pointer();  // the crosshair pointer (mousey.h's `cursor`)
void debounce();         // returns once no button is down

}  // namespace vexdraw
