// The executable of either configuration: the window backend runs the viewer's entry. -h,
// --help and --version are answered on the console before the window opens.
#include "cli/standard_options.h"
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
    "A file named on the command line is loaded at start-up as F1 would load it.\n"
    "Options:\n"
    "  -h, --help  print this text\n"
    "  --version   print the version\n"
    "  --          ends the options: the file named after it may start with -\n";

}  // namespace

int main(int argc, char** argv) {
  const char* file = nullptr;  // the file to load at start-up
  if (const auto ended = cli::read_window_command_line(name, usage, argc, argv, file))
    return *ended;
  if (file != nullptr) vexview::set_start_file(file);
  return platform::run_program(vexview::program_main, argc, argv);
}
