// Failure messages of the console programs, the usage error, and the check that standard
// output was written.
#include "cli/console_program.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

// Takes a va_list because a variadic function cannot pass its "..." on to another; fail() and
// refuse_usage() share it this way. The caller starts and ends `args`, which is used up here.
void report(const char* name, const char* format, std::va_list args) {
  std::fprintf(stderr, "%s: ", name);
  std::vfprintf(stderr, format, args);
  std::fputs("\n", stderr);
}

}  // namespace

int Program::fail(const char* format, ...) const {
  std::va_list args;
  va_start(args, format);
  report(name_, format, args);
  va_end(args);
  return status_failed;
}

int Program::refuse_usage(const char* format, ...) const {
  std::va_list args;
  va_start(args, format);
  report(name_, format, args);
  va_end(args);
  std::fprintf(stderr, "Try '%s --help'.\n", name_);
  return status_failed;
}

// The name goes in as an argument, not as part of the format, so a '%' in it is printed as it
// stands.
int Program::fail_file(const char* file, int error) const {
  return fail("%s: %s", file, std::strerror(error));
}

int Program::end_stdout() const {
  // The flush forces out buffered text, whose failure may show only now; ferror also catches a
  // write that failed earlier, which a successful flush alone would hide.
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status_normal;
  return fail("error writing standard output: %s", std::strerror(errno));
}

int Program::end_stdout(const char* kept) const {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status_normal;
  return fail("error writing standard output: %s; %s", std::strerror(errno), kept);
}

}  // namespace cli
