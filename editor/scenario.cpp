// The scenario runner of the editor's tests.
#include "editor/scenario.h"

#include "editor/globals.h"
#include "editor/main_loop.h"

namespace vexdraw::testing {

// Plays scripts through program_main on the headless backend; start_editor uses a script without
// keys, after which set_shape can fill the globals directly.
Outcome run_editor(const Script& script, Options options) {
  return platform::headless::run(script, program_main, options);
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
  // The count follows from the list, so an empty one leaves no points.
  last_vector[current] = static_cast<int16>(k);
}

}  // namespace vexdraw::testing
