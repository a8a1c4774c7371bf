// Failure messages of the console programs.
#include "cli/console_program.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace cli {

int Program::fail(const char* format, ...) const {
  std::va_list args;
  va_start(args, format);
  std::fprintf(stderr, "%s: ", name_);
  std::vfprintf(stderr, format, args);
  std::fputs("\n", stderr);
  va_end(args);
  return status_failed;
}

int Program::fail_file(const char* file, int error) const {
  return fail("%s: %s", file, std::strerror(error));
}

}  // namespace cli
