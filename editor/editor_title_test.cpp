// Scenario tests of the editor's window title: the program, the file, the '*' of a bank changed
// since its last load or save, the shape number, the grid, the turn and the move display, and
// only changes passed on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_settings.h"
#include "editor/main_loop.h"
#include "editor/scenario.h"
#include "platform/keyboard.h"
#include "platform/window_title.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;
using EditorTitle = InTempFolder;

const std::string program = settings::version_16 ? "vexdraw16" : "vexdraw";
// The fields after the shape number while the settings keep their start values.
const std::string start_settings = " - grid 3 - turn 0 - moves off";

bool has_repeats(const std::vector<std::string>& titles) {
  for (std::size_t k = 1; k < titles.size(); ++k)
    if (titles[k] == titles[k - 1]) return true;
  return false;
}

TEST_F(EditorTitle, FollowsTheFileTheChangesAndTheShape) {
  Script script;
  rest(script, rest_x, rest_y, 4);
  drag(script, 230, 232, 300, 300, left);  // a line: the bank has changed
  rest(script, rest_x, rest_y, 2).extended(scan::F2).line("bank.g80").key('x');
  rest(script, rest_x, rest_y, 2).extended(scan::F4);  // the next shape
  rest(script, rest_x, rest_y, 2);
  drag(script, 230, 232, 100, 100, left);
  rest(script, rest_x, rest_y, 2).extended(scan::F1).line("bank.g80");  // the saved bank again
  rest(script, rest_x, rest_y, 2);
  const Outcome out = run_editor(script);
  EXPECT_EQ(out.titles,
            (std::vector<std::string>{
                program + " - shape 0" + start_settings, program + "* - shape 0" + start_settings,
                program + " - bank.g80 - shape 0" + start_settings,  // saved under its name
                program + " - bank.g80 - shape 1" + start_settings,
                program + " - bank.g80* - shape 1" + start_settings,
                program + " - bank.g80 - shape 1" + start_settings,  // loaded
            }));
  EXPECT_FALSE(has_repeats(out.titles));
  EXPECT_EQ(platform::title(), out.titles.back());
}

TEST_F(EditorTitle, NamesTheStartFileAndAFailedSaveKeepsTheStar) {
  write_file("bank.g80", "1\n224\n232\n0\n");
  set_start_file("bank.g80");
  Script script;
  rest(script, rest_x, rest_y, 2);
  drag(script, 230, 232, 300, 300, left);
  std::filesystem::create_directory("folder");
  rest(script, rest_x, rest_y, 2).extended(scan::F2).line("folder").key('x');
  rest(script, rest_x, rest_y, 2);
  const Outcome out = run_editor(script);
  set_start_file("");
  EXPECT_EQ(out.titles,
            (std::vector<std::string>{program + " - bank.g80 - shape 0" + start_settings,
                                      program + " - bank.g80* - shape 0" + start_settings}));
}

TEST_F(EditorTitle, FollowsTheGridTheTurnAndTheMoveDisplay) {
  Script script;
  rest(script, rest_x, rest_y, 2);
  const struct {
    int code;
    bool extended;
  } presses[] = {
      {scan::F6, true},     // grid 4
      {scan::F6, true},     // grid 4 is the largest: no new title
      {scan::F5, true},     // grid 3
      {scan::F5, true},     // grid 2
      {scan::Right, true},  // turn 10
      {scan::Left, true},   // turn 0
      {scan::Left, true},   // turn -10
      {'a', false},         // lines without the marks are still no move display
      {'h', false},         // marked and drawn as lines
      {'a', false},         // marked only
      {'h', false},         // off
  };
  for (const auto& p : presses)
    rest(p.extended ? script.extended(p.code) : script.key(p.code), rest_x, rest_y, 2);
  const Outcome out = run_editor(script);
  const std::string shape = program + " - shape 0";
  EXPECT_EQ(out.titles, (std::vector<std::string>{
                            shape + start_settings,
                            shape + " - grid 4 - turn 0 - moves off",
                            shape + " - grid 3 - turn 0 - moves off",
                            shape + " - grid 2 - turn 0 - moves off",
                            shape + " - grid 2 - turn 10 - moves off",
                            shape + " - grid 2 - turn 0 - moves off",
                            shape + " - grid 2 - turn -10 - moves off",
                            shape + " - grid 2 - turn -10 - moves as lines",
                            shape + " - grid 2 - turn -10 - moves marked",
                            shape + " - grid 2 - turn -10 - moves off",
                        }));
  EXPECT_FALSE(has_repeats(out.titles));
}

}  // namespace
}  // namespace vexdraw
