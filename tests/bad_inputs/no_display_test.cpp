// The window programs started for real without a display (no X or Wayland server named): the
// mouse counts as absent, so each ends at once with its no-mouse message on standard output and
// exit status 1, without waiting for a key when standard input is not a terminal.
#include <gtest/gtest.h>

#include "tests/support/child_process.h"

namespace {

TEST(NoDisplay, WindowProgramsEndWithTheNoMouseMessage) {
  for (const char* program : {VEXDRAW, VEXDRAW16, VEXVIEW, VEXVIEW10}) {
    SCOPED_TRACE(program);
    const support::ChildResult run = support::run_child(
        {program}, {.errors_to_output = true,
                    .unset_environment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
    EXPECT_EQ(run.out, "Mouse Driver/Mouse not detected. \n [Hit Any Key]");
    EXPECT_EQ(run.status, 1);
  }
}

}  // namespace
