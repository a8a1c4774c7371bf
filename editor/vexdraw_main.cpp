// The editor program in its window: vexdraw, or vexdraw16 when built in that configuration. Its
// name and --help text; the run, the window programs' one (cli/window_main.h), answers -h, --help
// and --version on the console before the window opens.
#include "cli/window_main.h"
#include "editor/main_loop.h"
#include "platform/program.h"

namespace {

#if VEXDRAW_VERSION_16
constexpr const char* name = "vexdraw16";
constexpr const char* usage =
    "Usage: vexdraw16 [BANK.g80|DRAWING.svg]\n"
    "The G-80 vector shape editor in its version-1.6 configuration (half-size preview), in a\n"
    "window.\n"
#else
constexpr const char* name = "vexdraw";
constexpr const char* usage =
    "Usage: vexdraw [BANK.g80|DRAWING.svg]\n"
    "The G-80 vector shape editor (version 1.7), in a window.\n"
#endif
    "Draw the shapes of a 78-shape bank with the mouse (left button: line points, right\n"
    "button: move points), see them as the hardware chains their records (space bar), load\n"
    "and save the bank (F1, F2) and write the current shape as ROM bytes (e). The files are\n"
    "named in the window and read from and written to the current folder. The keys are listed\n"
    "on the screen and in the manual page.\n"
    "A file named on the command line is loaded at start-up as F1 would load it; a drawing\n"
    "(a name ending in .svg) becomes the current shape of a new bank, as a dropped one does.\n";

}  // namespace

int main(int argc, char** argv) {
  return cli::window_main({name, usage, vexdraw::set_start_file, vexdraw::program_main},
                          platform::run_program, argc, argv);
}
