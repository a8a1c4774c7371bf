// Scenario tests of vexview10, the version-0.10 configuration, on the headless backend.
#include "platform/graphics.h"
#include "platform/key_queue.h"
#include "viewer/viewer_scenario.h"

namespace vexview {
namespace {

using namespace testing;
using Viewer10Scenario = Scenario;

constexpr int walk_colour = 4;

TEST_F(Viewer10Scenario, StartsWithTheShapeStatusAndItsOwnLegend) {
  const auto out = run(Steps{});
  EXPECT_TRUE(shows(500, 32, "colors=1", 2));
  EXPECT_TRUE(shows(500, 48, "vectors= 1024", 2));
  EXPECT_TRUE(shows(500, 64, "addr=0x0000", 2));
  EXPECT_TRUE(shows(500, 80, "zoom= 1.00", 2));
  EXPECT_EQ(count_colour(2, 500, 96, 639, 128), 0);  // no decimal address line
  const char* legend[] = {"F1= load file", "F9= quit",     "up  = addr+1", "down= addr-1",
                          "right=addr+4",  "left= addr-4", "F3= back",     "F4= forward",
                          "F5= zoom out",  "F6= zoom in"};
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(shows(500, 200 + 16 * k, legend[k], walk_colour)) << k;
  EXPECT_TRUE(shows(470, 400, "Marvane Viewer", 7));
  EXPECT_TRUE(shows(470, 416, "Version 0.10", 7));
  EXPECT_EQ(count_colour(7, 0, 456, 639, 479), 0);  // no file-name line
  EXPECT_TRUE(trace_lines(out.console).empty());
  EXPECT_EQ(platform::framebuffer().palette[8].red, platform::default_palette()[8].red);
  run(Steps{}.press(scan::Up));  // from address 1 the last record is cut but still counted
  EXPECT_TRUE(shows(500, 48, "vectors= 1024", 2));
}

TEST_F(Viewer10Scenario, WalkUsesTheFullConstantFromTenAboveTheCrossing) {
  // right 10, down 10, then a record with high byte 4 (a full turn: up 10) that ends the shape
  write_file("rom.bin", Bytes{0x01, 10, 0, 1, 0x01, 10, 0, 2, 0x81, 10, 0, 4});
  const auto out = run(Steps{}.load("rom.bin"));
  EXPECT_TRUE(shows(500, 48, "vectors= 3", 2));
  EXPECT_EQ(count_colour(walk_colour, 220, 220, 230, 220), 11);  // 10 pixels, not 9
  EXPECT_EQ(count_colour(walk_colour, 230, 220, 230, 230), 11);
  EXPECT_EQ(count_colour(walk_colour, 0, 0, 460, 460), 11 + 10);  // the third retraces the second
  EXPECT_TRUE(trace_lines(out.console).empty());
}

TEST_F(Viewer10Scenario, NegativeAnglesFromLargeHighBytes) {
  write_file("rom.bin", Bytes{0x81, 10, 0xFF, 0xFF});  // angle -1: a hair left of up
  run(Steps{}.load("rom.bin"));
  EXPECT_EQ(count_colour(walk_colour, 220, 211, 220, 220), 10);  // 9.9998 up, truncated
  EXPECT_EQ(count_colour(walk_colour, 0, 0, 460, 460), 10);
}

TEST_F(Viewer10Scenario, DirectoryAndPromptOnTheTextScreen) {
  write_file("rom.bin", Bytes{0x81, 10, 0, 1});
  auto out = run(Steps{}.press(scan::F1));  // the run ends while the prompt waits
  EXPECT_FALSE(platform::graphics_active());
  EXPECT_NE(out.console.find("Directory listing of *.*\nrom.bin        \n\n\nEnter the filename"),
            std::string::npos);
  EXPECT_EQ(out.console.find("Current File:"), std::string::npos);

  out = run(Steps{}.load("rom.bin"));
  EXPECT_TRUE(platform::graphics_active());
  EXPECT_TRUE(shows(500, 200, "F1= load file", walk_colour));  // labels after the load
  EXPECT_EQ(count_colour(walk_colour, 220, 220, 230, 220), 11);

  run(Steps{}.load("missing.bin"));  // the run ends at the key wait, still in text mode
  EXPECT_FALSE(platform::graphics_active());
}

TEST_F(Viewer10Scenario, ArrowsClearOnlyTheDrawingArea) {
  write_file("rom.bin", Bytes{0x01, 10, 0, 1, 0x81, 10, 0, 0});
  run(Steps{}.load("rom.bin").press(scan::Right));
  EXPECT_EQ(address, 4);
  EXPECT_TRUE(shows(500, 200, "F1= load file", walk_colour));  // the legend stays
  EXPECT_EQ(count_colour(walk_colour, 0, 0, 460, 460), 11);    // only the second record
  EXPECT_EQ(count_colour(walk_colour, 220, 210, 220, 220), 11);
}

TEST_F(Viewer10Scenario, KeysOfTheOlderVersion) {
  write_file("rom.bin", Bytes{0x81, 10, 0, 1});
  run(Steps{}.load("rom.bin").press(scan::F2).key('.'));  // F2 takes the "." as its key
  EXPECT_EQ(address, 0);
  for (const int after : {scan::F6, scan::F3, scan::Up}) {
    run(Steps{}.press(scan::F2).press(after));  // F2 takes both codes of an extended key
    EXPECT_FALSE(platform::key_waiting()) << after;
  }
  run(Steps{}.load("rom.bin").key('.'));
  EXPECT_EQ(address, 4);
  const auto out = run(Steps{}.press(scan::F7).press(scan::F8).press(scan::F6));
  EXPECT_EQ(out.console.find("Enter Address"), std::string::npos);
  EXPECT_EQ(zoom, 1.0f);
  run(Steps{}.right_click(300, 5));
  EXPECT_FALSE(platform::graphics_active());
}

TEST_F(Viewer10Scenario, SaveFontOnTheTextScreen) {
  const auto out = run(Steps{}.right_click(300, 30).line("t.fnt").key('x'));
  EXPECT_EQ(read_bytes("t.fnt"), Bytes(4096, 0));
  EXPECT_NE(
      out.console.find("Directory listing of *.*\n\nEnter the filename to save (filename.fnt): "
                       "t.fnt\nt.fnt has been saved. Press any key."),
      std::string::npos);
  EXPECT_TRUE(platform::graphics_active());
}

}  // namespace
}  // namespace vexview
