// The installed backend, and the one used when none is installed: no display, so no mouse and
// no graphics; console text goes to standard output and a key is read from standard input when
// that is a terminal, so that a run without a display ends at once.
#include "platform/backend.h"

#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/key_queue.h"
#include "platform/platform_state.h"

namespace platform {
namespace {

constexpr int return_code = 13;

// One key from a terminal, without waiting for a line end and without echo.
int read_terminal_key() {
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return return_code;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  unsigned char c = 0;
  const ssize_t got = read(STDIN_FILENO, &c, 1);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  if (got != 1 || c == '\n') return return_code;
  return c == 127 ? 8 : c;
}

class NoDisplay : public Backend {
 public:
  void poll() override {}
  void wait_for_key() override {
    std::fflush(stdout);
    push_key(isatty(STDIN_FILENO) ? read_terminal_key() : return_code);
  }
  void delay(unsigned milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  bool display_available() override { return false; }
  [[noreturn]] void exit(int status) override { std::exit(status); }
};

NoDisplay no_display;
Backend* installed = nullptr;

}  // namespace

void set_backend(Backend* b) { installed = b; }

Backend& backend() { return installed != nullptr ? *installed : no_display; }

bool standard_streams_only() { return installed == nullptr; }

}  // namespace platform
