// The options every program answers the same way before anything else runs: -h and --help
// print the program's usage on standard output, --version its name and the toolkit's version.
#pragma once
#include <optional>

namespace cli {

// The toolkit's version, "0.1", as the build was configured.
const char* version();

// When any argument is -h, --help or --version: prints the usage (or "NAME VERSION") on
// standard output and returns the exit status, 0, or 1 when standard output failed (with a
// message on the error stream). Otherwise returns nothing and prints nothing. A file that is
// really named --help is still reached as ./--help.
std::optional<int> answer_standard_options(const char* name, const char* usage, int argc,
                                           char** argv);

}  // namespace cli
