// Test helpers for scenario tests: the editor's real loop run on the headless backend from a
// script of mouse states, keys and typed replies, and looks at the screen it leaves.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "platform/headless/headless.h"
#include "tests/support/files.h"
#include "tests/support/screen_checks.h"
#include "tests/support/temp_folder.h"

namespace vexdraw::testing {

using platform::headless::Options;
using platform::headless::Outcome;
using platform::headless::Script;

constexpr int left = 1;
constexpr int right = 2;

// Where the scripts rest the pointer: right of the drawing box, on black.
constexpr int rest_x = 600, rest_y = 390;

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
// The whole-file helpers, for the files the scenarios load and save.
using support::folder_entries;
using support::read_file;
using support::write_file;

// Starts the editor and leaves it at rest with graphics up, so that a test can call the
// program's operations directly on its globals.
void start_editor();
// Makes `points` (x, y, colour) the current shape.
void set_shape(std::initializer_list<std::array<int, 3>> points);

// Fixture of the scenario tests: each test runs in a fresh temporary folder, its current folder.
class InTempFolder : public ::testing::Test {
 protected:
  support::TempFolder folder;
};

// The same with the editor started and at rest before the test begins.
class StartedEditor : public InTempFolder {
 protected:
  void SetUp() override { start_editor(); }
};

}  // namespace vexdraw::testing
