// The `main` of the window programs (the editor and the viewer in each configuration), written
// once: -h, --help and --version answered on the console before any window opens, at most one
// file named, which the program loads at start-up, and then the program in its window.
#pragma once
#include <string_view>

namespace cli {

struct WindowProgram {
  const char* name;   // "vexdraw"
  const char* usage;  // the --help text up to its options, which every window program shares
  void (*set_start_file)(std::string_view name);  // the file named on the command line
  void (*program_main)();                         // the program's entry
};

// The platform's start of a window program: platform::run_program, which this layer does not
// include, so that it stays beneath the platform.
using RunProgram = int (*)(void (*program_main)(), int argc, char** argv);

// The whole run of `program`; returns the exit status.
int window_main(const WindowProgram& program, RunProgram run_program, int argc, char** argv);

}  // namespace cli
