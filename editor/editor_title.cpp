// The window title of the editor, made from its globals after every pass: the file and shape,
// with its room in the image when the bank's map is loaded, then the grid, the preview's turn,
// how move points are shown and, when the current shape has vectors whose length wraps, how
// many; last, whether the beam look is on.
#include "editor/editor_title.h"

#include <string_view>

#include "editor/animation_keys.h"
#include "editor/bank_document.h"
#include "editor/bank_map.h"
#include "editor/editor_settings.h"
#include "editor/globals.h"
#include "editor/shape_table.h"
#include "platform/window_title.h"

namespace vexdraw {

namespace {

// How move points are drawn: not at all, marked with an X, or marked and joined by lines.
std::string_view moves_shown() {
  if (hidden != 1) return "off";
  return all == 1 ? "as lines" : "marked";
}

}  // namespace

std::string window_title() {
  std::string title = settings::version_16 ? "vexdraw16" : "vexdraw";
  if (const std::string& name = bank_name(); !name.empty()) {
    title += " - " + name;
  } else if (const std::string& other = not_a_bank_name(); !other.empty()) {
    title += " - " + other + " (not a bank)";
  }
  if (bank_changed()) title += '*';
  title += " - shape " + std::to_string(current);
  if (const std::string room = room_text(current); !room.empty()) title += " - " + room;
  if (const std::string animation = animation_title(); !animation.empty())
    title += " - " + animation;
  title += " - grid " + std::to_string(grid);
  title += " - turn " + std::to_string(rotation);
  title += " - moves " + std::string(moves_shown());
  if (const int wrapping = wrapping_vector_count(); wrapping > 0)
    title += " - " + std::to_string(wrapping) +
             (wrapping == 1 ? " wrapping vector" : " wrapping vectors");
  if (beam_look) title += " - beam";
  return title;
}

void update_title() { platform::set_title(window_title()); }

}  // namespace vexdraw
