// The editor's '?' list, from its command table.
#include "editor/key_help.h"

#include "editor/editor_settings.h"
#include "editor/keys.h"
#include "platform/command_table.h"

namespace vexdraw {

std::vector<platform::OverlayLine> key_help_lines() {
  return platform::command_list(
      settings::version_16 ? "vexdraw16: keys and mouse" : "vexdraw: keys and mouse",
      command_table());
}

void show_key_help() { platform::show_command_list(key_help_lines()); }

}  // namespace vexdraw
