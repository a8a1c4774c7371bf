// The window programs started for real without a display (no X or Wayland server named): the
// mouse counts as absent, so each ends at once with its no-mouse message on standard output and
// exit status 1, without waiting for a key when standard input is not a terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct ProgramRun {
  std::string out;  // standard output and error together
  int status;
};

ProgramRun run_without_display(const std::string& program) {
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + program + "' </dev/null 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {"", -1};
  std::string out;
  char buffer[256];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(NoDisplay, WindowProgramsEndWithTheNoMouseMessage) {
  for (const char* program : {VEXDRAW, VEXDRAW16, VEXVIEW, VEXVIEW10}) {
    SCOPED_TRACE(program);
    const ProgramRun run = run_without_display(program);
    EXPECT_EQ(run.out, "Mouse Driver/Mouse not detected. \n [Hit Any Key]");
    EXPECT_EQ(run.status, 1);
  }
}

}  // namespace
