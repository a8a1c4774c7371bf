// The start of a window program: open the SDL window (or, without a display, say so on the error
// stream and go on with none: the program then finds no mouse and ends with its own message) and
// run the program's entry.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/mouse_driver.h"
#include "platform/program.h"
#include "platform/sdl/sdl_backend.h"

namespace platform {
namespace {

// The window title: the program's file name without its folder.
const char* program_name(int argc, char** argv) {
  if (argc < 1 || !argv[0] || !*argv[0]) return "vex";
  const char* slash = std::strrchr(argv[0], '/');
  return slash ? slash + 1 : argv[0];
}

// Says on the error stream why there is no window, naming the display variable, before the
// program finds no mouse and ends with its own message.
void report_no_display(const char* program) {
  const char* display = std::getenv("DISPLAY");
  std::string where = display != nullptr && *display != '\0'
                          ? std::string("DISPLAY=") + display + " cannot be opened"
                          : "DISPLAY is not set";
  const std::string reason = sdl::SdlBackend::open_failure();
  if (!reason.empty()) where += "; " + reason;
  std::fprintf(stderr, "%s: no display found (%s), so no window can open\n", program,
               where.c_str());
}

}  // namespace

int run_program(void (*program_main)(), int argc, char** argv) {
  // A reader of standard output that goes away (vexview | head) must not end the program: the
  // failed write is seen by the console, which then writes no more.
  std::signal(SIGPIPE, SIG_IGN);
  // A redirected standard output gets a buffer that holds a whole walk's trace lines; the backend
  // flushes it at its poll and wait points, so a redraw costs one write, not one per 4 KiB.
  if (!isatty(STDOUT_FILENO)) {
    static char output_buffer[1 << 19];
    std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
  }
  // Never destroyed: when the display goes away, Xlib ends the process with exit(), and closing
  // SDL from a destructor then would wait for a server that is gone.
  sdl::SdlBackend* const window = sdl::SdlBackend::open(program_name(argc, argv)).release();
  if (window) {
    set_backend(window);
    mouse_driver_set_present(true);
  } else {
    report_no_display(program_name(argc, argv));
    set_backend(nullptr);
  }
  program_main();
  if (window) window->close();
  return 0;
}

}  // namespace platform
