// Test support: a backend with a display that counts its poll points and feeds no input, and a
// fixture that installs it on a freshly reset platform with graphics started.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/key_queue.h"
#include "platform/platform_state.h"

namespace platform::testing {

class CountingDisplay : public Backend {
 public:
  int polls = 0;
  void poll() override { ++polls; }
  void wait_for_key() override { push_key(13); }
  void delay(unsigned) override {}
  bool display_available() override { return true; }
  [[noreturn]] void exit(int) override { std::abort(); }
};

class GraphicsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_platform();
    set_backend(&display);
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
  }
  void TearDown() override { set_backend(nullptr); }

  CountingDisplay display;
};

}  // namespace platform::testing
