// The editor's command table (keys.cpp): every key, chord and mouse action of the build with its
// code, its action, its line of the '?' list and the heading it is listed under.
#pragma once
#include "platform/command_table.h"

namespace vexdraw {

// The table of this build: its program's name and the rows of both configurations.
const platform::CommandTable& command_table();

// Reads one waiting key (both codes of an extended key) and runs its action, if it has one.
void dispatch_key();

}  // namespace vexdraw
