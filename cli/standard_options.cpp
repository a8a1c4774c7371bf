// Answering -h, --help and --version.
#include "cli/standard_options.h"

#include <cstdio>
#include <string_view>

#include "cli/console_program.h"

namespace cli {

const char* version() { return VEX_VERSION; }

std::optional<int> answer_standard_options(const char* name, const char* usage, int argc,
                                           char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help")
      std::fputs(usage, stdout);
    else if (arg == "--version")
      std::printf("%s %s\n", name, version());
    else
      continue;
    return Program(name).end_stdout();
  }
  return std::nullopt;
}

std::optional<int> read_window_command_line(const char* name, const char* usage, int argc,
                                            char** argv, const char*& file) {
  if (const auto answered = answer_standard_options(name, usage, argc, argv)) return answered;
  if (argc > 2) return Program(name).fail("at most one file may be named");
  file = argc == 2 ? argv[1] : nullptr;
  return std::nullopt;
}

}  // namespace cli
