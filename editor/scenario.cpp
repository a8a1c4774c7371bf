// The scenario runner of the editor's tests.
#include "editor/scenario.h"

#include "editor/globals.h"
#include "editor/main_loop.h"

namespace vexdraw::testing {

Outcome run_editor(const Script& script, Options options) {
  return platform::headless::run(script, program_main, options);
}

Script& rest(Script& script, int px, int py, int passes) {
  for (int i = 0; i < passes; ++i) script.mouse(px, py, 0);
  return script;
}

Script& drag(Script& script, int x0, int y0, int x1, int y1, int buttons) {
  // The press is seen by the pass's own poll whichever poll point takes the step before it.
  script.mouse(x0, y0, buttons)
      .mouse(x0, y0, buttons)
      .mouse(x1, y1, buttons)
      .mouse(x1, y1, buttons);
  return rest(script, x1, y1, 2);
}

void start_editor() {
  Script script;
  run_editor(rest(script, 600, 390, 2));
}

void set_shape(std::initializer_list<std::array<int, 3>> points) {
  int k = 0;
  for (const auto& p : points) {
    for (int i = 0; i < 3; ++i) vectorlist[current][k][i] = static_cast<int16>(p[i]);
    ++k;
  }
  last_vector[current] = static_cast<int16>(k);
}

}  // namespace vexdraw::testing
