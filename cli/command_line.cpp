// Reading a console program's options and file names.
#include "cli/command_line.h"

#include <string_view>
#include <vector>

#include "cli/standard_options.h"

namespace cli {

namespace {

// The next file name, or false (with a message) when `names` is full.
bool take_name(const Program& program, std::span<const char*> names, int& given, const char* name) {
  if (given == static_cast<int>(names.size())) {
    program.refuse_usage("too many file names (%s)", name);
    return false;
  }
  names[given++] = name;
  return true;
}

}  // namespace

std::optional<int> read_command_line(const Program& program, const char* usage, int argc,
                                     char** argv, std::span<const ValueOption> options,
                                     std::span<const char*> names, int needed, const char* missing,
                                     std::span<const FlagOption> flags) {
  if (const std::optional<int> answered =
          answer_standard_options(program.name(), usage, argc, argv))
    return answered;
  int given = 0;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!options_ended && arg == "--") {
      options_ended = true;
      continue;
    }
    if (options_ended) {
      if (!take_name(program, names, given, argv[i])) return status_failed;
      continue;
    }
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
      return program.refuse_usage("unknown option %s", argv[i]);
    } else if (!take_name(program, names, given, argv[i])) {
      return status_failed;
    }
  }
  if (given < needed) {
    return program.refuse_usage("%s", missing);
  }
  return std::nullopt;
}

std::optional<int> read_command_line(const Program& program, const char* usage, int argc,
                                     char** argv, std::span<const ValueOption> options,
                                     std::initializer_list<const char**> names, int needed,
                                     const char* missing, std::span<const FlagOption> flags) {
  std::vector<const char*> given(names.size(), nullptr);
  const std::optional<int> ended =
      read_command_line(program, usage, argc, argv, options, given, needed, missing, flags);
  if (!ended) {
    std::size_t i = 0;
    for (const char** name : names) *name = given[i++];
  }
  return ended;
}

}  // namespace cli
