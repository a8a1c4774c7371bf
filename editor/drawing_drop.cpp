// The drawing dropped in: the shape vexsvg makes of it, or the reason it refuses it, on the
// editor's console.
#include "editor/drawing_drop.h"

#include <string>

#include "editor/globals.h"
#include "editor/screen.h"
#include "editor/store.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "svg/drawing_shape.h"

namespace vexdraw {

using namespace platform;

namespace {

void print_warnings(const vexsvg::DrawingShape& made) {
  for (const std::string& warning : made.warnings)
    console_printf("vexsvg: warning: %s\n", warning.c_str());
}

}  // namespace

void take_in_drawing(const char* path) {
  const vexsvg::DrawingShape made = vexsvg::drawing_shape(path);
  if (!made.failure.empty()) {
    print_warnings(made);
    console_printf("vexsvg: %s\nThe shape is kept.  Hit any key.\n", made.failure.c_str());
    wait_for_any_key();
    redraw();
    return;
  }
  reset_shape();  // ends the selection with the shape it was on
  for (std::size_t k = 0; k < made.points.size(); ++k)
    for (int i = 0; i < 3; ++i) vectorlist[current][k][i] = made.points[k][i];
  last_vector[current] = static_cast<int16>(made.points.size());
  redraw();
  print_warnings(made);
  for (const std::string& line : made.report) console_printf("%s\n", line.c_str());
}

}  // namespace vexdraw
