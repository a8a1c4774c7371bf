// Scenario tests of undo (Ctrl+Z) and redo (Ctrl+Y) through the real loop: every kind of change
// of the bank undone and redone with the shape it was made on, one gesture or key a step, the
// bound on the steps, redo forgotten by a new change, and saving that keeps the history.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/bank_document.h"
#include "editor/editor_settings.h"
#include "editor/globals.h"
#include "editor/main_loop.h"
#include "editor/preview.h"
#include "editor/scenario.h"
#include "platform/keyboard.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;
using Undo = InTempFolder;

constexpr int undo_key = platform::ctrl('z');
constexpr int redo_key = platform::ctrl('y');

const std::string program = settings::version_16 ? "vexdraw16" : "vexdraw";
// The title's fields after the shape number while the settings keep their start values.
const std::string start_settings = " - grid 3 - turn 0 - moves off";

Script& press(Script& script, int code) { return rest(script.key(code), rest_x, rest_y, 2); }
Script& press_extended(Script& script, int code) {
  return rest(script.extended(code), rest_x, rest_y, 2);
}
// A click in the drawing box: one line point where it is.
Script& click(Script& script, int px, int py) { return drag(script, px, py, px, py, left); }

// Shape 0 with two line points and a move between them, copied to the clipboard, and shape 1
// with one line point: the editor is left on shape 1.
Script& two_shapes(Script& script) {
  rest(script, rest_x, rest_y, 2);
  drag(script, 230, 232, 300, 300, left);
  drag(script, 300, 300, 300, 200, right);
  drag(script, 300, 200, 350, 200, left);
  press(script, 'c');
  press_extended(script, scan::F4);
  drag(script, 230, 232, 260, 150, left);
  return rest(script, rest_x, rest_y, 2);
}

struct EndState {
  g80::Bank bank;
  int16 current;
  std::vector<std::string> titles;
};

EndState run_to_end(const Script& script) {
  const Outcome out = run_editor(script);
  EXPECT_FALSE(out.exited);
  return {bank, current, out.titles};
}

TEST_F(Undo, EveryKindOfChangeIsUndoneAndRedone) {
  write_file("other.g80", "2\n224\n232\n0\n100\n100\n3\n");
  struct Case {
    const char* what;
    std::function<void(Script&)> change;
    bool loads = false;  // the title names the file loaded after undo too (tested below)
  };
  std::vector<Case> cases = {
      {"a line point", [](Script& s) { drag(s, 260, 150, 100, 100, left); }},
      {"a move point", [](Script& s) { drag(s, 260, 150, 100, 100, right); }},
      {"Delete", [](Script& s) { press_extended(s, scan::Delete); }},
      {"F7", [](Script& s) { press_extended(s, scan::F7); }},
      {"F8", [](Script& s) { press_extended(s, scan::F8); }},
      {"'.'", [](Script& s) { press(s, '.'); }},
      {"F10", [](Script& s) { press_extended(s, scan::F10); }},
      {"F1", [](Script& s) { rest(s.extended(scan::F1).line("other.g80"), rest_x, rest_y, 2); },
       true},
      {"paste", [](Script& s) { press(s, 'p'); }},
      {"origin",
       [](Script& s) {
         rest(s.key('o'), 300, 300, 2).mouse(260, 200, left);
         rest(s, rest_x, rest_y, 3);
       }},
  };
  if (settings::has_turned_copy) cases.push_back({"'@'", [](Script& s) { press(s, '@'); }});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script before;
    two_shapes(before);
    Script after = before;
    c.change(after);
    Script undone = after;
    press(undone, undo_key);
    Script redone = undone;
    press(redone, redo_key);

    const EndState was = run_to_end(before);
    const EndState changed = run_to_end(after);
    ASSERT_NE(changed.bank, was.bank);
    const EndState back = run_to_end(undone);
    EXPECT_EQ(back.bank, was.bank);
    EXPECT_EQ(back.current, was.current);
    if (!c.loads) {
      EXPECT_EQ(back.titles.back(), was.titles.back());
    }
    const EndState again = run_to_end(redone);
    EXPECT_EQ(again.bank, changed.bank);
    EXPECT_EQ(again.current, changed.current);
    EXPECT_EQ(again.titles.back(), changed.titles.back());
  }
}

// The file name is where the bank was last loaded from, not a part of it: undoing the load
// keeps the name, and the star says that the bank is no longer that file's.
TEST_F(Undo, AnUndoneLoadKeepsTheFileNameWithTheStar) {
  write_file("other.g80", "2\n224\n232\n0\n100\n100\n3\n");
  Script script;
  rest(script, rest_x, rest_y, 2);
  rest(script.extended(scan::F1).line("other.g80"), rest_x, rest_y, 2);
  press(script, undo_key);
  press(script, redo_key);
  const EndState out = run_to_end(script);
  EXPECT_EQ(out.titles, (std::vector<std::string>{
                            program + " - shape 0" + start_settings,
                            program + " - other.g80 - shape 0" + start_settings,
                            program + " - other.g80* - shape 0" + start_settings,
                            program + " - other.g80 - shape 0" + start_settings,
                        }));
}

TEST_F(Undo, BringsBackTheShapeTheChangeWasMadeOn) {
  Script script;
  rest(script, rest_x, rest_y, 2);
  drag(script, 230, 232, 300, 300, left);
  press_extended(script, scan::F4);
  press_extended(script, scan::F4);
  press(script, undo_key);
  run_to_end(script);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(bank, g80::Bank::fresh());
  press_extended(script, scan::F4);
  press(script, redo_key);
  run_to_end(script);
  EXPECT_EQ(current, 0);
  EXPECT_EQ(last_vector[0], 2);
}

TEST_F(Undo, KeysThatLeaveTheBankAloneAreNoSteps) {
  Script script;
  rest(script, rest_x, rest_y, 2);
  drag(script, 230, 232, 300, 300, left);
  for (int code : {scan::F6, scan::Right}) press_extended(script, code);
  for (int code : {'h', 'a', 'c', ' '}) press(script, code);
  for (int code : {scan::F3, scan::F4}) press_extended(script, code);
  script.mouse(480, 50, left).mouse(480, 50, left);  // the colour pick: the second swatch
  rest(script, rest_x, rest_y, 2);
  run_to_end(script);
  EXPECT_EQ(undo_steps(), 1u);
  EXPECT_EQ(current, 1);
  EXPECT_EQ(color, 2);

  press(script, undo_key);
  run_to_end(script);
  EXPECT_EQ(bank, g80::Bank::fresh());
  EXPECT_EQ(current, 0);
  // The settings are no part of the bank: undo leaves them as they are.
  EXPECT_EQ(grid, 4);
  EXPECT_EQ(rotation, 10);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(all, 1);
  EXPECT_EQ(color, 2);
}

// `clicks` line points, 60 to a shape from shape 0 on (a shape holds 100 points).
Script& many_clicks(Script& script, int clicks) {
  rest(script, rest_x, rest_y, 2);
  for (int k = 0; k < clicks; ++k) {
    if (k > 0 && k % 60 == 0) press_extended(script, scan::F4);
    click(script, 20 + 6 * (k % 60), 100 + 40 * (k / 60));
  }
  return script;
}

TEST_F(Undo, AHundredStrokesAndAHundredUndosLeaveTheStartBank) {
  Script script;
  many_clicks(script, 100);
  run_to_end(script);
  EXPECT_EQ(last_vector[0], 61);
  EXPECT_EQ(last_vector[1], 41);
  for (int k = 0; k < 100; ++k) press(script, undo_key);
  run_to_end(script);
  EXPECT_EQ(bank, g80::Bank::fresh());
  EXPECT_EQ(current, 0);
  EXPECT_EQ(undo_steps(), 0u);
  EXPECT_EQ(redo_steps(), 100u);
}

TEST_F(Undo, KeepsTheNewestStepsUpToTheBound) {
  const int clicks = static_cast<int>(history_steps) + 10;
  Script script;
  many_clicks(script, clicks);
  for (int k = 0; k < clicks; ++k) press(script, undo_key);
  run_to_end(script);
  // The oldest ten steps are forgotten: undo stops at the bank after them.
  EXPECT_EQ(last_vector[0], 11);
  for (int s = 1; s < shape_count; ++s) ASSERT_EQ(last_vector[s], 1) << s;
  EXPECT_EQ(current, 0);
  EXPECT_EQ(redo_steps(), history_steps);
}

TEST_F(Undo, ANewChangeForgetsWhatWasUndone) {
  Script script;
  rest(script, rest_x, rest_y, 2);
  click(script, 300, 300);
  click(script, 300, 200);
  press(script, undo_key);
  click(script, 100, 100);
  press(script, redo_key);  // nothing left to redo
  run_to_end(script);
  ASSERT_EQ(last_vector[0], 3);
  EXPECT_EQ(vectorlist[0][1][0], 304);
  EXPECT_EQ(vectorlist[0][2][0], 104);
  press(script, undo_key);
  run_to_end(script);
  EXPECT_EQ(last_vector[0], 2);
  EXPECT_EQ(vectorlist[0][1][0], 304);
}

TEST_F(Undo, SavingKeepsTheHistoryAndTheStarFollows) {
  Script script;
  rest(script, rest_x, rest_y, 2);
  click(script, 300, 300);
  rest(script.extended(scan::F2).line("bank.g80").key('x'), rest_x, rest_y, 2);
  press(script, undo_key);
  press(script, redo_key);
  const EndState out = run_to_end(script);
  const std::string shape = " - shape 0" + start_settings;
  const std::string saved = " - bank.g80";
  EXPECT_EQ(out.titles, (std::vector<std::string>{
                            program + shape, program + "*" + shape,
                            program + saved + shape,        // saved, under its name
                            program + saved + "*" + shape,  // undone: not the bank saved
                            program + saved + shape,        // redone: the bank saved again
                        }));
  EXPECT_EQ(last_vector[0], 2);
  EXPECT_EQ(undo_steps(), 1u);
}

TEST_F(Undo, TheStartFileIsWhereUndoStops) {
  write_file("bank.g80", "2\n224\n232\n0\n100\n100\n3\n");
  set_start_file("bank.g80");
  Script script;
  rest(script, rest_x, rest_y, 2);
  click(script, 300, 300);
  press(script, undo_key);
  press(script, undo_key);
  run_to_end(script);
  set_start_file("");
  EXPECT_EQ(last_vector[0], 2);
  EXPECT_EQ(vectorlist[0][1][0], 100);
  EXPECT_EQ(vectorlist[0][1][2], 3);
  EXPECT_EQ(undo_steps(), 0u);
}

TEST_F(Undo, UndoWithThePreviewOnTheScreenRedraws) {
  Script script;
  rest(script, rest_x, rest_y, 2);
  drag(script, 230, 232, 300, 200, left);
  press(script, ' ');
  run_to_end(script);
  ASSERT_GT(count_colour(0, 0, 455, 447, preview_colour), 0);
  press(script, undo_key);
  run_to_end(script);
  EXPECT_EQ(count_colour(0, 0, 455, 447, preview_colour), 0);
  EXPECT_TRUE(shows_text(500, 64, "vectors= 1", 5));
}

}  // namespace
}  // namespace vexdraw
