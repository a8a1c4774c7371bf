// Test helper for scenario tests: runs the viewer's real loop on the headless backend in a fresh
// temporary folder, and reads the results off the framebuffer and the console text.
#pragma once
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "tests/support/scenario_script.h"
#include "tests/support/screen_checks.h"
#include "viewer/viewer.h"
#include "viewer/viewer_fixture.h"

namespace vexview::testing {

using support::Options;
using support::Outcome;
using support::Script;
namespace scan = platform::scan;
using support::read_bytes;
using support::write_file;

// Builds the scripts of the scenarios. The loop polls twice a pass (the mouse, then the keyboard)
// and handles one key a pass, so every key is followed by a step that repeats the mouse state,
// and every mouse state is given twice: the script never runs ahead of the loop, and a step that
// falls on the other poll of a pass changes nothing.
class Steps {
 public:
  Steps& press(int scan_code) {
    script_.extended(scan_code);
    return still();
  }
  Steps& key(int code) {
    script_.key(code);
    return still();
  }
  Steps& key(const support::TestKey& k) { return k.extended ? press(k.code) : key(k.code); }
  Steps& line(std::string_view reply) {  // a reply to a prompt
    script_.line(reply);
    return *this;
  }
  Steps& wheel(int notches) {
    script_.wheel(notches);
    return still();
  }
  Steps& mouse(int x, int y, int buttons = 0) {
    x_ = x;
    y_ = y;
    buttons_ = buttons;
    script_.mouse(x, y, buttons);
    return still();
  }
  Steps& drop(std::string_view path) {  // a file dropped on the window
    script_.drop(path);
    return still();
  }
  Steps& close() {  // the window's close button
    script_.close();
    return still();
  }
  Steps& right_click(int x, int y) { return mouse(x, y, 2).mouse(x, y, 0); }
  Steps& load(std::string_view name) { return press(scan::F1).line(name); }
  const Script& script() const { return script_; }

 private:
  Steps& still() {
    script_.mouse(x_, y_, buttons_);
    return *this;
  }
  Script script_;
  int x_ = 320, y_ = 240, buttons_ = 0;
};

class Scenario : public InTempFolder {
 protected:
  static Outcome run(const Steps& steps, Options options = {}) {
    return platform::headless::run(steps.script(), program_main, options);
  }

  // The screen checks, shared with the other window programs' tests.
  static bool shows(int x, int y, std::string_view text, int colour) {
    return support::shows_glyphs(x, y, text, colour);
  }
  static int count_colour(int colour, int x0, int y0, int x1, int y1) {
    return support::count_colour(x0, y0, x1, y1, colour);
  }
  static int count_colour(int colour) { return count_colour(colour, 0, 0, 639, 479); }

  // Whether `text` is one whole trace line ("%f, %f, %i, %f").
  static bool is_trace(const char* text) {
    double dx, dy, theta;
    unsigned flags;
    int used = -1;
    return std::sscanf(text, "%lf, %lf, %u, %lf%n", &dx, &dy, &flags, &theta, &used) == 4 &&
           text[used] == '\0';
  }

  // The trace lines in the console text, in order; one may end a line that other text began
  // (the first walk after start-up follows the mouse message).
  static std::vector<std::string> trace_lines(const std::string& console) {
    std::vector<std::string> lines;
    std::istringstream in(console);
    for (std::string line; std::getline(in, line);) {
      for (std::size_t k = 0; k < line.size(); ++k) {
        if ((k == 0 || line[k - 1] == ' ') && is_trace(line.c_str() + k)) {
          lines.push_back(line.substr(k));
          break;
        }
      }
    }
    return lines;
  }
};

}  // namespace vexview::testing
