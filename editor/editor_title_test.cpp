// Scenario tests of the editor's window title: the program, the file, the '*' of a bank changed
// since its last load or save, the shape number, and only changes passed on.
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
  EXPECT_EQ(out.titles, (std::vector<std::string>{
                            program + " - shape 0", program + "* - shape 0",
                            program + " - shape 0",  // saved
                            program + " - shape 1", program + "* - shape 1",
                            program + " - bank.g80 - shape 1",  // loaded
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
  EXPECT_EQ(out.titles, (std::vector<std::string>{program + " - bank.g80 - shape 0",
                                                  program + " - bank.g80* - shape 0"}));
}

}  // namespace
}  // namespace vexdraw
