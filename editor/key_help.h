// The '?' key's list of every key and mouse action of the editor, shown over the screen until
// the next key (which does nothing else).
#pragma once
#include <vector>

#include "platform/text_overlay.h"

namespace vexdraw {

std::vector<platform::OverlayLine> key_help_lines();  // the list of this build
void show_key_help();

}  // namespace vexdraw
