// The window programs' command line, then their run.
#include "cli/window_main.h"

#include <string>

#include "cli/standard_options.h"

namespace cli {

namespace {

constexpr char options[] =
    "Options:\n"
    "  -h, --help  print this text\n"
    "  --version   print the version\n"
    "  --          ends the options: the file named after it may start with -\n";

}  // namespace

int window_main(const WindowProgram& program, RunProgram run_program, int argc, char** argv) {
  const std::string usage = std::string(program.usage) + options;
  const char* file = nullptr;  // the file to load at start-up
  if (const auto ended = read_window_command_line(program.name, usage.c_str(), argc, argv, file))
    return *ended;
  if (file != nullptr) program.set_start_file(file);
  return run_program(program.program_main, argc, argv);
}

}  // namespace cli
