// The command line of a console program that takes options with values and a few file names:
// -h, --help or --version anywhere before "--" is answered first (cli/standard_options.h);
// otherwise the arguments are read in order, each option taking the next argument as its value,
// until "--", after which every argument is a file name.
#pragma once
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "cli/console_program.h"

namespace cli {

struct ValueOption {
  std::string_view name;            // "--at"
  bool (*take)(const char* value);  // false when the value is refused
  const char* refusal;              // the message then, a printf format given the value
};

struct FlagOption {
  std::string_view name;  // "--mono"
  void (*set)();          // called when the option is given
};

// The command-line step of a run. Returns the exit status when the run ends there: 0 (or 1 if
// standard output failed) after printing `usage` for -h or --help, or the version for
// --version; 1 after reporting through `program` an unknown option (an argument starting with
// '-', but not "-" alone, before any "--", which is not counted), an option without its value, a
// value refused, more names than `names` holds, or fewer than `needed` (reported as `missing`). The
// `flags` take no value; each calls its `set` when given, in the order given. Returns nothing when
// the run goes on, with `names` filled in order (those not given stay null).
std::optional<int> read_command_line(const Program& program, const char* usage, int argc,
                                     char** argv, std::span<const ValueOption> options,
                                     std::span<const char*> names, int needed, const char* missing,
                                     std::span<const FlagOption> flags = {});

// The same, each name given put where its pointer in `names` points when the run goes on (those
// not given set to null), so that a program names its own variables: {&input, &output}.
std::optional<int> read_command_line(const Program& program, const char* usage, int argc,
                                     char** argv, std::span<const ValueOption> options,
                                     std::initializer_list<const char**> names, int needed,
                                     const char* missing, std::span<const FlagOption> flags = {});

}  // namespace cli
