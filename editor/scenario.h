// Test helpers for scenario tests: the editor's real loop run on the headless backend from a
// script of mouse states, keys and typed replies, and looks at the screen it leaves.
#pragma once
#include <array>
#include <initializer_list>

#include "headless.h"
#include "tests/support/screen_checks.h"

namespace vexdraw::testing {

using platform::headless::Options;
using platform::headless::Outcome;
using platform::headless::Script;

constexpr int left = 1;
constexpr int right = 2;

// Runs the editor from start-up to the end of the script (or its own end).
Outcome run_editor(const Script& script, Options options = {});

// Appends `passes` poll steps with the pointer resting at (px, py), no button down: room for
// the program to finish what the steps before started.
Script& rest(Script& script, int px, int py, int passes = 4);
// A drag with `buttons` held from (x0, y0) to (x1, y1), released there.
Script& drag(Script& script, int x0, int y0, int x1, int y1, int buttons);

// The screen checks, shared with the other window programs' tests.
using support::count_colour;
using support::pixel;
using support::shows_text;

// Starts the editor and leaves it at rest with graphics up, so that a test can call the
// program's operations directly on its globals.
void start_editor();
// Makes `points` (x, y, colour) the current shape.
void set_shape(std::initializer_list<std::array<int, 3>> points);

}  // namespace vexdraw::testing
