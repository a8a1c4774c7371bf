// The viewer's command table (viewer_keys.cpp): every key and mouse action of the build with its
// code, its action, its line of the '?' list and the heading it is listed under.
#pragma once
#include "platform/command_table.h"

namespace vexview {

// The table of this build: its program's name and the rows of both configurations.
const platform::CommandTable& command_table();

// Reads one waiting key (both codes of an extended key) and runs its action, if it has one.
void dispatch_key();

// The zoom keys' actions, which the wheel runs too: a step out or in, and the view redrawn.
void zoom_out_key();
void zoom_in_key();

}  // namespace vexview
