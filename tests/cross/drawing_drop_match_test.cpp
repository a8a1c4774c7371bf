// A drawing dropped on the editor becomes exactly the shape 0 that `vexsvg FILE OUT.g80` writes
// with its defaults, and the editor's console carries vexsvg's report and warnings as vexsvg
// prints them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/globals.h"
#include "editor/scenario.h"
#include "g80/bank.h"
#include "g80/bank_text.h"
#include "platform/keyboard.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"

namespace {

using namespace vexdraw::testing;

// The lines of `text`, each with its line end.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    // The last line may lack a newline: find then gives npos, and substr with npos as its length
    // takes the rest. "a\nbc" gives "a\n" and "bc"; an empty text gives no lines.
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? end : end - at + 1));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

using DrawingDropMatch = InTempFolder;

TEST_F(DrawingDropMatch, TheDroppedShapeIsVexsvgsShapeZero) {
  support::write_file("warned.svg",
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 30\">\n"
                      "<path d=\"M 2 2 C 40 0 40 30 2 28 Z\" stroke=\"#0f0\" fill=\"none\"/>\n"
                      "<image href=\"a.png\" width=\"5\" height=\"5\"/>\n"
                      "<circle cx=\"20\" cy=\"15\" r=\"6\" stroke=\"red\" fill=\"yellow\"/>\n"
                      "</svg>\n");
  std::filesystem::copy_file(VEX_EXAMPLES "/ship.svg", "ship.svg");
  for (const char* drawing : {"ship.svg", "warned.svg"}) {
    // The child writes made.g80 by a relative name and this process reads it back the same way, so
    // both must share the current folder. The second drawing overwrites the first one's bank.
    const support::ChildResult made = support::run_child({VEXSVG, drawing, "made.g80"});
    ASSERT_EQ(made.status, 0) << drawing << made.err;
    g80::Bank expected = g80::Bank::fresh();
    ASSERT_EQ(g80::read_bank(support::read_bytes("made.g80"), expected), g80::BankRead::loaded);

    Script script;
    rest(script, rest_x, rest_y, 2).extended(platform::scan::F4);
    rest(script, rest_x, rest_y, 2).drop(drawing);
    rest(script, rest_x, rest_y, 3);
    const Outcome out = run_editor(script);
    // The script must leave the editor on shape 1, so shape 0 of vexsvg's bank is compared with
    // entry 1 of the editor's lists.
    ASSERT_EQ(vexdraw::current, 1);
    // Fatal, because the loops below index both lists by vexsvg's count.
    ASSERT_EQ(vexdraw::last_vector[1], expected.counts[0]) << drawing;
    for (int k = 0; k < expected.counts[0]; ++k)
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(vexdraw::vectorlist[1][k][i], expected.points[0][k][i]) << drawing << " " << k;
    // Each line is searched with its newline, so a console line that merely begins with the same
    // words does not match. The order of the lines is not checked.
    for (const std::string& line : lines_of(made.out + made.err))
      EXPECT_NE(out.console.find(line), std::string::npos) << drawing << ": " << line;
    // Without this, a run that printed no warning would pass the loop above with nothing to
    // compare.
    if (std::string(drawing) == "warned.svg") {
      EXPECT_NE(made.err.find("warning"), std::string::npos);
    }
  }
}

}  // namespace
