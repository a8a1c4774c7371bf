// Ctrl+Z and Ctrl+Y: a step of the history, then the screen redrawn, as the other keys leave it.
#include "editor/history_keys.h"

#include "editor/bank_document.h"
#include "editor/screen.h"
#include "platform/keyboard.h"

namespace vexdraw {

namespace {

struct HistoryKey {
  int code;
  bool (*step)();
};

constexpr HistoryKey history_keys[] = {
    {platform::ctrl('z'), undo_change},
    {platform::ctrl('y'), redo_change},
};

}  // namespace

bool run_history_key(int code) {
  for (const HistoryKey& entry : history_keys) {
    if (entry.code == code) {
      entry.step();
      redraw();
      return true;
    }
  }
  return false;
}

}  // namespace vexdraw
