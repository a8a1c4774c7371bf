// Scenario tests of the sprite-table save over the file the image was loaded from: it asks
// first, n leaves the image's file as it was, y writes the table over it, and once that file
// holds a table (or for any other file) the save asks nothing.
#include <algorithm>
#include <string>

#include "viewer/state.h"
#include "viewer/viewer_scenario.h"

namespace vexview {
namespace {

using namespace testing;

class SpriteSave : public Scenario {
 protected:
  void TearDown() override { set_start_file(""); }

  // Runs `steps` with the image file as it was before any save.
  Outcome run_from_image(const Steps& steps) {
    write_file("rom.bin", image);
    return run(steps);
  }
  static Steps& save(Steps& steps, const char* name) {
    return steps.right_click(300, 30).line(name);
  }
  static std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
  }

  const Bytes image = counting(300);
};

TEST_F(SpriteSave, OverTheLoadedImageAsksFirst) {
  const std::string question = " is the loaded image: replace it with the sprite table? (y/n)\n";
  for (const bool at_start : {true, false}) {
    SCOPED_TRACE(at_start ? "loaded at start-up" : "loaded by F1");
    set_start_file(at_start ? "rom.bin" : "");
    Steps steps;
    if (!at_start) steps.load("rom.bin");
    save(steps, "rom.bin").key('n');
    Outcome out = run_from_image(steps);
    EXPECT_NE(out.console.find("rom.bin\nrom.bin" + question), std::string::npos) << out.console;
    EXPECT_EQ(out.console.find("has been saved"), std::string::npos);
    EXPECT_EQ(read_bytes("rom.bin"), image);
    EXPECT_FALSE(out.exited);

    save(steps, "./rom.bin").key('y').key('x');
    out = run_from_image(steps);
    EXPECT_NE(out.console.find("./rom.bin" + question + "./rom.bin has been saved. Press any key."),
              std::string::npos);
    EXPECT_EQ(read_bytes("rom.bin"), Bytes(4096, 0));

    // A table over the table, and a table into another file: no question.
    save(steps, "rom.bin").key('x');
    save(steps, "table.fnt").key('x');
    out = run_from_image(steps);
    EXPECT_EQ(count(out.console, question), 2u);
    EXPECT_EQ(count(out.console, "has been saved. Press any key."), 3u);
    EXPECT_EQ(read_bytes("table.fnt"), Bytes(4096, 0));
    EXPECT_STREQ(filename, "File: rom.bin");  // the image itself is still the one shown
  }
}

}  // namespace
}  // namespace vexview
