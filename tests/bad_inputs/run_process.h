// Test helper: runs a shell command line and gives back its standard output (and whatever the
// command line sends there) and its exit status.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace bad_inputs {

struct ProcessRun {
  std::string out;
  int status;  // the exit status, -1 when the command did not exit normally
};

inline ProcessRun run_process(const std::string& command) {
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {"", -1};
  std::string out;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace bad_inputs
