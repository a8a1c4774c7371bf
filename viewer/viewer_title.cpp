// The window title of the viewer, made from its state after every pass.
#include "viewer/viewer_title.h"

#include <cstdio>
#include <string_view>

#include "platform/window_title.h"
#include "viewer/state.h"
#include "viewer/viewer_settings.h"

namespace vexview {

namespace {

constexpr std::string_view loaded_prefix = "File: ";

// The name of the file loaded, or empty when none is.
std::string_view file_name() {
  const std::string_view shown = filename;
  return shown.starts_with(loaded_prefix) ? shown.substr(loaded_prefix.size()) : "";
}

}  // namespace

std::string window_title() {
  std::string title = settings::v010 ? "vexview10" : "vexview";
  if (const std::string_view name = file_name(); !name.empty()) {
    title += " - ";
    title += name;
    if (image_is_bank_text) title += " (looks like a shape bank: vexdraw opens it)";
  }
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, " - addr 0x%.4x (%d) - zoom %1.2f",
                static_cast<unsigned>(address), address, static_cast<double>(zoom));
  title += numbers;
  if (beam_look) title += " - beam";
  return title;
}

void update_title() { platform::set_title(window_title()); }

}  // namespace vexview
