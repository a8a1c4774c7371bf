// Failure messages of the console programs, and the check that standard output was written.
#include "cli/console_program.h"

#include <cerrno>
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

int Program::end_stdout() const {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status_normal;
  return fail("error writing standard output: %s", std::strerror(errno));
}

int Program::end_stdout(const char* kept) const {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status_normal;
  return fail("error writing standard output: %s; %s", std::strerror(errno), kept);
}

}  // namespace cli
