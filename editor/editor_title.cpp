// The window title of the editor, made from its globals after every pass: the file and shape,
// with its room in the image when the bank's map is loaded, then the grid, the preview's turn,
// how move points are shown and, when the current shape has vectors whose length wraps, how
// many. Whether the bank changed is a comparison with a copy taken at the last load or save, so
// that no edit needs to say that it edited.
#include "editor/editor_title.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editor/bank_map.h"
#include "editor/editor_settings.h"
#include "editor/file_kinds.h"
#include "editor/globals.h"
#include "editor/shape_file.h"
#include "editor/shape_table.h"
#include "platform/window_title.h"

namespace vexdraw {

namespace {

struct BankCopy {
  int16 points[shape_count][max_points][3];
  int16 counts[shape_count];
};
BankCopy unchanged{};
bool unsaved = false;  // the copy is of a file that holds the bank no more

// How move points are drawn: not at all, marked with an X, or marked and joined by lines.
std::string_view moves_shown() {
  if (hidden != 1) return "off";
  return all == 1 ? "as lines" : "marked";
}

}  // namespace

void mark_bank_unchanged() {
  std::copy_n(&vectorlist[0][0][0], shape_count * max_points * 3, &unchanged.points[0][0][0]);
  std::copy_n(&last_vector[0], shape_count, &unchanged.counts[0]);
  unsaved = false;
}

void mark_bank_unsaved() { unsaved = true; }

bool bank_changed() {
  return unsaved ||
         !std::equal(&last_vector[0], &last_vector[0] + shape_count, &unchanged.counts[0]) ||
         !std::equal(&vectorlist[0][0][0], &vectorlist[0][0][0] + shape_count * max_points * 3,
                     &unchanged.points[0][0][0]);
}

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
  title += " - grid " + std::to_string(grid);
  title += " - turn " + std::to_string(rotation);
  title += " - moves " + std::string(moves_shown());
  if (const int wrapping = wrapping_vector_count(); wrapping > 0)
    title += " - " + std::to_string(wrapping) +
             (wrapping == 1 ? " wrapping vector" : " wrapping vectors");
  return title;
}

void update_title() { platform::set_title(window_title()); }

}  // namespace vexdraw
