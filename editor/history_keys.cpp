// Ctrl+Z and Ctrl+Y: a step of the history, then the screen redrawn, as the other keys leave it.
#include "editor/history_keys.h"

#include "editor/bank_document.h"
#include "editor/screen.h"

namespace vexdraw {

void undo_key() {
  undo_change();
  redraw();
}

void redo_key() {
  redo_change();
  redraw();
}

}  // namespace vexdraw
