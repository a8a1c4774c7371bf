// The window programs started for real without a display (none named, or one that cannot be
// opened): the mouse counts as absent, so each ends at once with its no-mouse message on standard
// output and exit status 1, without waiting for a key when standard input is not a terminal; the
// error stream says that no display was found and what DISPLAY held.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/child_process.h"

namespace {

constexpr char no_mouse[] = "Mouse Driver/Mouse not detected. \n [Hit Any Key]";

TEST(NoDisplay, WindowProgramsEndWithTheNoMouseMessageAndSayWhy) {
  // A display number that no X server here answers to.
  constexpr char unreachable[] = ":59987";
  for (const char* program : {VEXDRAW, VEXDRAW16, VEXVIEW, VEXVIEW10}) {
    const std::string name = std::filesystem::path(program).filename().string();
    SCOPED_TRACE(name);
    const support::ChildResult unset = support::run_child(
        {program}, {.unset_environment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
    EXPECT_EQ(unset.out, no_mouse);
    EXPECT_EQ(unset.err, name + ": no display found (DISPLAY is not set), so no window can open\n");
    EXPECT_EQ(unset.status, 1);

    const support::ChildResult gone =
        support::run_child({"/usr/bin/env", std::string("DISPLAY=") + unreachable, program},
                           {.unset_environment = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
    EXPECT_EQ(gone.out, no_mouse);
    EXPECT_NE(
        gone.err.find(name + ": no display found (DISPLAY=" + unreachable + " cannot be opened"),
        std::string::npos)
        << gone.err;
    EXPECT_EQ(gone.status, 1);
  }
}

}  // namespace
