// The viewer's '?' list, from its command table.
#include "viewer/viewer_key_help.h"

#include "platform/command_table.h"
#include "viewer/viewer_keys.h"
#include "viewer/viewer_settings.h"

namespace vexview {

std::vector<platform::OverlayLine> key_help_lines() {
  return platform::command_list(
      settings::v010 ? "vexview10: keys and mouse" : "vexview: keys and mouse", command_table());
}

void show_key_help() { platform::show_command_list(key_help_lines()); }

}  // namespace vexview
