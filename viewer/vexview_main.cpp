// The executable of either configuration: its name and --help text; the run, the window
// programs' one (cli/window_main.h), answers -h, --help and --version on the console before the
// window backend runs the viewer's entry.
#include "cli/window_main.h"
#include "platform/program.h"
#include "viewer/viewer.h"

namespace {

#if VEXVIEW_V010
constexpr const char* name = "vexview10";
constexpr const char* usage =
    "Usage: vexview10 [ROM.bin]\n"
    "The G-80 ROM vector viewer in its version-0.10 configuration (a 4096-byte image), in a\n"
    "window.\n"
#else
constexpr const char* name = "vexview";
constexpr const char* usage =
    "Usage: vexview [ROM.bin]\n"
    "The G-80 ROM vector viewer (version 0.20), in a window.\n"
#endif
    "Load a ROM image (F1), walk it by bytes, records or typed addresses, step to the next or\n"
    "previous shape, and see the shape at the address drawn as the hardware chains its\n"
    "records, with a trace line per record. The files are named in the window and read from\n"
    "and written to the current folder. The keys are listed on the screen and in the manual\n"
    "page.\n"
    "A file named on the command line is loaded at start-up as F1 would load it.\n";

}  // namespace

int main(int argc, char** argv) {
  return cli::window_main({name, usage, vexview::set_start_file, vexview::program_main},
                          platform::run_program, argc, argv);
}
