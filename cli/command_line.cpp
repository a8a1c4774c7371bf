// Reading a console program's options and file names.
#include "cli/command_line.h"

namespace cli {

Parsed parse_command_line(const Program& program, int argc, char** argv,
                          std::span<const ValueOption> options, std::span<const char*> names,
                          int& given) {
  given = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") return Parsed::help;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const ValueOption* option = nullptr;
    for (const ValueOption& o : options)
      if (arg == o.name) option = &o;
    if (option != nullptr) {
      if (i + 1 == argc || !option->take(argv[i + 1])) {
        program.fail(option->refusal, i + 1 < argc ? argv[i + 1] : "");
        return Parsed::refused;
      }
      ++i;
    } else if (arg.size() > 1 && arg[0] == '-') {
      program.fail("unknown option %s\nTry '%s --help'.", argv[i], program.name());
      return Parsed::refused;
    } else if (given == static_cast<int>(names.size())) {
      program.fail("too many file names (%s)\nTry '%s --help'.", argv[i], program.name());
      return Parsed::refused;
    } else {
      names[given++] = argv[i];
    }
  }
  return Parsed::run;
}

}  // namespace cli
