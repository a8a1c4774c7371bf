// Answering -h, --help and --version.
#include "cli/standard_options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
      return Program(name).fail("error writing standard output: %s", std::strerror(errno));
    return status_normal;
  }
  return std::nullopt;
}

}  // namespace cli
