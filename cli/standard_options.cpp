// Answering -h, --help and --version, and the command line of the window programs.
#include "cli/standard_options.h"

#include <cstdio>
#include <string_view>

#include "cli/console_program.h"
#include "cli/file_arguments.h"

namespace cli {

const char* version() { return VEX_VERSION; }

std::optional<int> answer_standard_options(const char* name, const char* usage, int argc,
                                           char** argv) {
  // The first standard option found decides: "--version --help" prints only the version. Other
  // arguments are passed over without complaint, as refusing them is left to the callers.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg == "-h" || arg == "--help")
      std::fputs(usage, stdout);
    else if (arg == "--version")
      std::printf("%s %s\n", name, version());
    else
      continue;
    // Reached only after something was printed; the flush inside turns a failed write into status
    // 1.
    return Program(name).end_stdout();
  }
  return std::nullopt;
}

namespace {

// The window programs' command line with at most `most` file names.
std::optional<int> read_window_names(const char* name, const char* usage, int argc, char** argv,
                                     std::size_t most, const char*& file) {
  if (const auto answered = answer_standard_options(name, usage, argc, argv)) return answered;
  const Program program(name);
  const FileArguments arguments = file_arguments(argc, argv);
  for (std::size_t i = 0; i < arguments.names.size(); ++i) {
    if (arguments.is_option(i))
      return program.refuse_usage("unknown option %s", arguments.names[i]);
  }
  if (arguments.names.size() > most) {
    if (most == 0) return program.refuse_usage("takes no file (%s)", arguments.names[0]);
    return program.fail("at most one file may be named");
  }
  file = arguments.names.empty() ? nullptr : arguments.names[0];
  return std::nullopt;
}

}  // namespace

std::optional<int> read_window_command_line(const char* name, const char* usage, int argc,
                                            char** argv, const char*& file) {
  return read_window_names(name, usage, argc, argv, 1, file);
}

std::optional<int> read_window_options(const char* name, const char* usage, int argc, char** argv) {
  // Only fills the reference parameter: with a limit of 0 a run that goes on has no names, so it
  // can only be set to null.
  const char* none = nullptr;
  return read_window_names(name, usage, argc, argv, 0, none);
}

}  // namespace cli
