// Scenario tests of an SVG drawing given to the viewer, dropped or named on the command line: it
// is refused with a message that sends it to the editor, and nothing of it is loaded.
#include <string>

#include "tests/support/screen_checks.h"
#include "viewer/state.h"
#include "viewer/viewer_scenario.h"

namespace vexview {
namespace {

using namespace testing;

class DrawingRefusal : public Scenario {
 protected:
  void TearDown() override { set_start_file(""); }
};

constexpr const char* drawing =
    "<svg xmlns=\"http://www.w3.org/2000/svg\"><line x1=\"0\" y1=\"0\" x2=\"9\" y2=\"9\" "
    "stroke=\"red\"/></svg>\n";
constexpr const char* refusal =
    "No file loaded!  (ship.SVG is an SVG drawing, not a ROM image:\nopen it in the editor, "
    "vexdraw ship.SVG.)  Hit any key.\n";

TEST_F(DrawingRefusal, ADroppedDrawingIsRefusedAndTheImageAndAddressStay) {
  write_file("rom.bin", counting(300));
  write_file("ship.SVG", drawing);
  set_start_file("rom.bin");
  const Outcome out = run(Steps{}.press(scan::Up).drop("ship.SVG").key('x').press(scan::Up));
  EXPECT_FALSE(out.exited);
  EXPECT_NE(out.console.find(refusal), std::string::npos);
  EXPECT_STREQ(filename, "File: rom.bin");
  EXPECT_EQ(address, 2);  // the drop kept the address; the key closed the message only
  EXPECT_EQ(vectorlist[0], 1);
  EXPECT_EQ(vectorlist[299], 299 % 251 + 1);
}

TEST_F(DrawingRefusal, ADrawingOnTheCommandLineIsRefused) {
  write_file("ship.SVG", drawing);
  set_start_file("ship.SVG");
  const Outcome out = run(Steps{}.key('x').press(scan::F4));
  EXPECT_FALSE(out.exited);
  EXPECT_NE(out.console.find(refusal), std::string::npos);
  EXPECT_STREQ(filename, "No file loaded");
  EXPECT_EQ(vectorlist[0], 0);  // the text '<' was not loaded
}

}  // namespace
}  // namespace vexview
