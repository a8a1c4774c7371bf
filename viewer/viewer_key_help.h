// The '?' key's list of every key and mouse action of the viewer, shown over the screen until
// the next key (which does nothing else).
#pragma once

namespace vexview {

void show_key_help();

}  // namespace vexview
