// vexrip, the shape ripper: the shapes of a ROM image as the shapes of a new bank that the editor
// opens, each record made one point, and a map of where each shape came from, so that vexpack
// --into can put the edited shapes back.
#pragma once

namespace vexrip {

// The whole run; returns the exit status.
int run(int argc, char** argv);

}  // namespace vexrip
