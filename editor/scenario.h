// Test helpers for scenario tests: the editor's real loop run on the headless backend from a
// script of mouse states, keys and typed replies (built with tests/support/scenario_script.h),
// and looks at the screen it leaves.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "tests/support/files.h"
#include "tests/support/scenario_script.h"
#include "tests/support/screen_checks.h"

namespace vexdraw::testing {

// The script, its steps and the fixture, shared with the other window programs' tests.
using support::drag;
using support::left;
using support::Options;
using support::Outcome;
using support::rest;
using support::right;
using support::Script;

// Where the scripts rest the pointer: right of the drawing box, on black.
constexpr int rest_x = 600, rest_y = 390;

// Runs the editor from start-up to the end of the script (or its own end).
Outcome run_editor(const Script& script, Options options = {});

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

using support::InTempFolder;

// The same with the editor started and at rest before the test begins.
class StartedEditor : public InTempFolder {
 protected:
  void SetUp() override { start_editor(); }
};

}  // namespace vexdraw::testing
