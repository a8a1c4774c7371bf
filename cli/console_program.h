// What every console program does the same way: its exit statuses and its failure messages,
// "PROGRAM: message" on the error stream.
#pragma once

namespace cli {

constexpr int status_normal = 0;
constexpr int status_failed = 1;

class Program {
 public:
  explicit constexpr Program(const char* name) : name_(name) {}
  const char* name() const { return name_; }

  // "NAME: " and the formatted message and a line end on the error stream; returns
  // status_failed.
  __attribute__((format(printf, 2, 3))) int fail(const char* format, ...) const;

  // A command line the program cannot take: the message as fail() writes it, then the hint
  // "Try 'NAME --help'." on a line of its own; returns status_failed.
  __attribute__((format(printf, 2, 3))) int refuse_usage(const char* format, ...) const;

  // What went to standard output has reached it: status_normal, or a message and
  // status_failed.
  int end_stdout() const;
  // The same after the program has saved its output: the message then ends with what was kept,
  // "error writing standard output: REASON; KEPT".
  int end_stdout(const char* kept) const;

  // A file that could not be opened or read: "NAME: FILE: reason" from the system's error
  // number; returns status_failed.
  int fail_file(const char* file, int error) const;

 private:
  const char* name_;
};

}  // namespace cli
