// The command line of a console program that takes options with values and a few file names:
// -h or --help anywhere asks for the help; otherwise the arguments are read in order, each
// option taking the next argument as its value.
#pragma once
#include <span>
#include <string_view>

#include "cli/console_program.h"

namespace cli {

struct ValueOption {
  std::string_view name;            // "--at"
  bool (*take)(const char* value);  // false when the value is refused
  const char* refusal;              // the message then, a printf format given the value
};

enum class Parsed { run, help, refused };

// Fills `names` with the file names in order and sets `given` to their number. An unknown
// option (an argument starting with '-', but not "-" alone), an option without its value, a
// value refused or more names than `names` holds are reported through `program` and give
// Parsed::refused; the caller checks that enough names were given.
Parsed parse_command_line(const Program& program, int argc, char** argv,
                          std::span<const ValueOption> options, std::span<const char*> names,
                          int& given);

}  // namespace cli
