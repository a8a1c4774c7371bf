// The '?' key's list of every key and mouse action of the viewer, shown over the screen until
// the next key (which does nothing else).
#pragma once
#include <vector>

#include "platform/text_overlay.h"

namespace vexview {

std::vector<platform::OverlayLine> key_help_lines();  // the list of this build
void show_key_help();

}  // namespace vexview
