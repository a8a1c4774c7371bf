// The options every program answers the same way before anything else runs: -h and --help
// print the program's usage on standard output, --version its name and the toolkit's version.
// And the command line of the window programs, which take nothing else but a file name.
#pragma once
#include <optional>

namespace cli {

// The toolkit's version, "0.1", as the build was configured.
const char* version();

// When any argument is -h, --help or --version: prints the usage (or "NAME VERSION") on
// standard output and returns the exit status, 0, or 1 when standard output failed (with a
// message on the error stream). Otherwise returns nothing and prints nothing. Arguments after
// "--" are not looked at, so a file that is really named --help is reached as "-- --help" (or
// ./--help).
std::optional<int> answer_standard_options(const char* name, const char* usage, int argc,
                                           char** argv);

// The command line of a window program: the standard options, then at most one file name, which
// `file` is set to (null when none is given); "--" ends the options (cli/file_arguments.h).
// Returns the exit status when the program ends here (an option answered, an unknown option or
// more than one name refused, with a message on the error stream) and nothing when it goes on.
std::optional<int> read_window_command_line(const char* name, const char* usage, int argc,
                                            char** argv, const char*& file);

// The same for a window program that takes no file: any argument but the standard options is
// refused.
std::optional<int> read_window_options(const char* name, const char* usage, int argc, char** argv);

}  // namespace cli
