// Reading a console program's options and file names.
#include "cli/command_line.h"

#include <string_view>

#include "cli/standard_options.h"

namespace cli {

std::optional<int> read_command_line(const Program& program, const char* usage, int argc,
                                     char** argv, std::span<const ValueOption> options,
                                     std::span<const char*> names, int needed, const char* missing,
                                     std::span<const FlagOption> flags) {
  if (const std::optional<int> answered =
          answer_standard_options(program.name(), usage, argc, argv))
    return answered;
  int given = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const ValueOption* option = nullptr;
    for (const ValueOption& o : options)
      if (arg == o.name) option = &o;
    const FlagOption* flag = nullptr;
    for (const FlagOption& f : flags)
      if (arg == f.name) flag = &f;
    if (flag != nullptr) {
      flag->set();
    } else if (option != nullptr) {
      if (i + 1 == argc || !option->take(argv[i + 1])) {
        program.fail(option->refusal, i + 1 < argc ? argv[i + 1] : "");
        return status_failed;
      }
      ++i;
    } else if (arg.size() > 1 && arg[0] == '-') {
      program.fail("unknown option %s\nTry '%s --help'.", argv[i], program.name());
      return status_failed;
    } else if (given == static_cast<int>(names.size())) {
      program.fail("too many file names (%s)\nTry '%s --help'.", argv[i], program.name());
      return status_failed;
    } else {
      names[given++] = argv[i];
    }
  }
  if (given < needed) {
    program.fail("%s\nTry '%s --help'.", missing, program.name());
    return status_failed;
  }
  return std::nullopt;
}

}  // namespace cli
