// The editor's entry and its loop: start-up and the pass.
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

}  // namespace vexdraw
