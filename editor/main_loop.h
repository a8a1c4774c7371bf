// The editor's entry and its loop: start-up, the pass, and the small operations the other parts
// share (the upper status block, waiting for the buttons to be released, the mouse set-up).
#pragma once
#include <string_view>

#include "editor/globals.h"

namespace vexdraw {

// The program: resets every global, starts up and runs passes until F9.
void program_main();
// The bank program_main loads at start-up, as F1 would; empty (the default): none. It outlives
// the program's own reset, so that a test can set it before a run.
void set_start_file(std::string_view name);

void pass();  // one poll of mouse and keyboard, and what they start

// Paints the position, length and shape-number lines of the status block.
void messages(int16 sx, int16 sy, int16 gauge);
void debounce();    // returns once no button is down
void init_mouse();  // finds the mouse and installs the pointer, or ends the program

}  // namespace vexdraw
