// What the scenario tests of the window programs share, whatever the program: the headless
// backend's script, run options and outcome; the steps the drivers build scripts from (a rest of
// the pointer, a drag, a key given as its one or two codes); the keys that try the "press any
// key" waits; and the fixture of a test that runs in a fresh temporary folder. Each program's
// own driver (editor/scenario.h, viewer/viewer_scenario.h) adds how its loop is started and
// what its screen shows.
#pragma once
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "tests/support/temp_folder.h"

namespace support {

using platform::headless::Options;
using platform::headless::Outcome;
using platform::headless::Script;

// The mouse buttons of a script step.
constexpr int left = 1;
constexpr int right = 2;

// Appends `passes` poll steps with the pointer resting at (px, py), no button down: room for
// the program to finish what the steps before started.
Script& rest(Script& script, int px, int py, int passes = 4);
// A drag with `buttons` held from (x0, y0) to (x1, y1), released there.
Script& drag(Script& script, int x0, int y0, int x1, int y1, int buttons);

// A key as a script gives it: an extended key arrives as 0 and its scan code, a character alone.
struct TestKey {
  const char* name;
  bool extended;
  int code;
};

// The keys that show whether a wait takes a whole key: extended keys whose scan code, if left
// behind, the loop would take as a character (F6's 64 is "@"), and a plain letter.
inline constexpr TestKey wait_keys[] = {{"F6", true, platform::scan::F6},
                                        {"F3", true, platform::scan::F3},
                                        {"Up", true, platform::scan::Up},
                                        {"x", false, 'x'}};

// Appends `key` to the script.
Script& press(Script& script, const TestKey& key);

// Fixture of the scenario tests: each test runs in a fresh temporary folder, its current folder.
class InTempFolder : public ::testing::Test {
 protected:
  TempFolder folder;
};

}  // namespace support
