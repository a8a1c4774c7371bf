// The key tables: which extended key (after a 0 code) and which character runs what.
#pragma once

namespace vexdraw {

// Reads one waiting key (both codes of an extended key) and runs its action, if it has one.
void dispatch_key();

}  // namespace vexdraw
