// Runs a program as a child process with its standard streams caught, or a function of the test
// process with its output caught the same way.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace support {

struct ChildOptions {
  std::string folder{};             // the child's working directory; empty: the test's own
  std::string input{};              // the whole standard input, a regular file read to its end,
  bool input_through_pipe = false;  // or, when set, a pipe that the test writes it into
  std::string stdout_path{};        // empty: standard output is caught; else it goes to this file
  bool errors_to_output = false;    // the error stream joins the caught standard output
  long long file_size_limit = -1;   // a limit on the size of files the child writes, -1: none
  std::vector<std::string> unset_environment{};  // removed from the child's environment
};

struct ChildResult {
  int status;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs `args[0]` (a path, not looked up) with the arguments after it and waits for its end.
ChildResult run_child(const std::vector<std::string>& args, const ChildOptions& options = {});

// Runs `body` in this process with its standard output and error stream caught through pipes (no
// file, so no file-size limit applies to them); the status is what `body` returns.
ChildResult capture_output(const std::function<int()>& body);

}  // namespace support
