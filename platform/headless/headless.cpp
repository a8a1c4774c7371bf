// The headless backend: a script of mouse states and keys stands in for the user, one step per
// poll point; delay only advances a virtual clock; the end of the program (or of the script)
// ends the run with an outcome instead of ending the process.
#include "platform/headless/headless.h"

#include "platform/backend.h"
#include "platform/close_request.h"
#include "platform/dropped_files.h"
#include "platform/framebuffer.h"
#include "platform/key_queue.h"
#include "platform/mouse_driver.h"
#include "platform/mouse_wheel.h"
#include "platform/platform_state.h"
#include "platform/shift_state.h"
#include "platform/xor_picture.h"

namespace platform::headless {
namespace {

// Thrown to unwind the program to run(). Deliberately no std::exception, so a handler for those
// in the program under test does not take it.
struct RunEnd {
  bool exited;
  int status;
};

unsigned long clock_ms = 0;

class ScriptBackend : public Backend {
 public:
  ScriptBackend(const Script& script, Options options, std::vector<std::string>& titles)
      : script_(script), options_(options), titles_(titles) {}

  void poll() override {
    present_point();
    const auto& steps = script_.steps();
    if (next_ == steps.size()) throw RunEnd{false, 0};
    for (const Step& step : steps[next_++]) apply(step);
  }
  void wait_for_key() override {
    while (!key_waiting()) poll();
  }
  void delay(unsigned milliseconds) override {
    present_point();
    clock_ms += milliseconds;
  }
  void xor_picture_complete() override { present_point(); }
  bool display_available() override { return options_.graphics_ok; }
  [[noreturn]] void exit(int status) override { throw RunEnd{true, status}; }
  void set_title(const char* title) override { titles_.emplace_back(title); }
  int pixel_scale() override { return options_.pixel_scale; }

 private:
  // The window backend's presenting rule, every changed screen counting as a frame.
  void present_point() const {
    if (options_.presented == nullptr || !screen_dirty() || picture_incomplete()) return;
    clear_screen_dirty();
    options_.presented();
  }

  static void apply(const Step& step) {
    if (step.kind == Step::Kind::key) {
      push_key(step.code);
      return;
    }
    if (step.kind == Step::Kind::wheel) {
      add_wheel_notches(step.code);
      return;
    }
    if (step.kind == Step::Kind::drop) {
      add_dropped_file(step.path);
      return;
    }
    if (step.kind == Step::Kind::close) {
      request_close();
      return;
    }
    mouse_driver_move_to(step.x, step.y);
    set_shift_state(step.shift);
    mouse_driver_set_buttons(step.buttons);
  }

  const Script& script_;
  Options options_;
  std::size_t next_ = 0;
  std::vector<std::string>& titles_;
};

// Puts the platform back to the no-display state however the run ends.
struct Installed {
  explicit Installed(ScriptBackend& b, std::string& console) {
    set_backend(&b);
    console_capture(&console);
  }
  ~Installed() {
    console_capture(nullptr);
    set_backend(nullptr);
  }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
};

Step key_step(int code) { return Step{Step::Kind::key, 0, 0, 0, code}; }

}  // namespace

Script& Script::mouse(int x, int y, int buttons, int shift) {
  steps_.push_back({Step{Step::Kind::mouse, x, y, buttons, 0, {}, shift}});
  return *this;
}

Script& Script::wheel(int notches) {
  steps_.push_back({Step{Step::Kind::wheel, 0, 0, 0, notches}});
  return *this;
}

Script& Script::drop(std::string_view path) {
  steps_.push_back({Step{Step::Kind::drop, 0, 0, 0, 0, std::string(path)}});
  return *this;
}

Script& Script::close() {
  steps_.push_back({Step{Step::Kind::close}});
  return *this;
}

Script& Script::key(int code) {
  steps_.push_back({key_step(code)});
  return *this;
}

Script& Script::extended(int scan) {
  steps_.push_back({key_step(0), key_step(scan)});
  return *this;
}

Script& Script::text(std::string_view characters) {
  std::vector<Step> step;
  for (char c : characters) step.push_back(key_step(static_cast<unsigned char>(c)));
  steps_.push_back(std::move(step));
  return *this;
}

Script& Script::line(std::string_view reply) {
  text(reply);
  steps_.back().push_back(key_step(13));
  return *this;
}

Outcome run(const Script& script, void (*program_main)(), Options options) {
  reset_platform();
  clock_ms = 0;
  mouse_driver_set_present(options.mouse_present);
  Outcome outcome;
  ScriptBackend backend(script, options, outcome.titles);
  Installed installed(backend, outcome.console);
  try {
    program_main();
  } catch (const RunEnd& end) {
    outcome.exited = end.exited;
    outcome.status = end.status;
  }
  paint_console_cells();  // the final screen whole, for tests that kept a reference to it
  return outcome;
}

unsigned long virtual_time_ms() { return clock_ms; }

}  // namespace platform::headless
