// The '?' key's list of every key and mouse action of the editor, shown over the screen until
// the next key (which does nothing else).
#pragma once

namespace vexdraw {

void show_key_help();

}  // namespace vexdraw
