// Scenario tests of the viewer's window title: the program, the file, the address in hex and
// decimal and the zoom, and only changes passed on.
#include <string>
#include <vector>

#include "platform/window_title.h"
#include "viewer/viewer_scenario.h"
#include "viewer/viewer_settings.h"

namespace vexview {
namespace {

using namespace testing;
using ViewerTitle = Scenario;

const std::string program = settings::v010 ? "vexview10" : "vexview";

TEST_F(ViewerTitle, FollowsTheFileTheAddressAndTheZoom) {
  write_file("rom.bin", counting(300));
  Steps s;
  s.mouse(320, 240).mouse(321, 240);  // passes that change nothing of the title
  s.load("rom.bin");
  for (int k = 0; k < 5; ++k) s.press(scan::Right);
  s.press(scan::F5);
  const auto out = run(s);
  std::vector<std::string> expected = {program + " - addr 0x0000 (0) - zoom 1.00",
                                       program + " - rom.bin - addr 0x0000 (0) - zoom 1.00"};
  for (int k = 1; k <= 5; ++k) {
    char address[32];
    std::snprintf(address, sizeof address, "addr 0x%.4x (%d)", 4 * k, 4 * k);
    expected.push_back(program + " - rom.bin - " + address + " - zoom 1.00");
  }
  expected.push_back(program + " - rom.bin - addr 0x0014 (20) - zoom 0.95");
  EXPECT_EQ(out.titles, expected);
  EXPECT_EQ(platform::title(), expected.back());
}

TEST_F(ViewerTitle, NamesTheStartFileAndShowsBigAddressesInBothBases) {
  write_file("rom.bin", counting(300));
  set_start_file("rom.bin");
  const auto out = run(Steps{}.mouse(320, 240).press(scan::F8).line("1000"));
  set_start_file("");
  ASSERT_FALSE(out.titles.empty());
  EXPECT_EQ(out.titles.front(), program + " - rom.bin - addr 0x0000 (0) - zoom 1.00");
  if (settings::has_address_prompt)
    EXPECT_EQ(out.titles.back(), program + " - rom.bin - addr 0x03e8 (1000) - zoom 1.00");
  else
    EXPECT_EQ(out.titles.size(), 1u);
}

// A shape bank's text is loaded and walked like any bytes, and the console says what it always
// says; the title tells that the file looks like a bank and what opens it, until a ROM image
// is loaded.
TEST_F(ViewerTitle, SaysWhenTheFileLooksLikeAShapeBank) {
  write_file("bank.g80", "3\n224\n232\n0\n288\n232\n14\n288\n168\n12\n");
  write_file("rom.bin", counting(300));
  set_start_file("bank.g80");
  const auto out = run(Steps{}.mouse(320, 240).load("rom.bin"));
  set_start_file("");
  ASSERT_GE(out.titles.size(), 2u);
  EXPECT_EQ(out.titles.front(), program +
                                    " - bank.g80 (looks like a shape bank: vexdraw opens it) - "
                                    "addr 0x0000 (0) - zoom 1.00");
  EXPECT_EQ(out.titles.back(), program + " - rom.bin - addr 0x0000 (0) - zoom 1.00");
  EXPECT_EQ(out.console.find("shape bank"), std::string::npos) << out.console;
  EXPECT_EQ(out.console.find("No file loaded!"), std::string::npos);  // loaded all the same
}

}  // namespace
}  // namespace vexview
