// The beam look in either configuration: the b key turns it on and off, the title says so, the
// walk at the address then shows its light over the screen where its records lie, and the screen
// a program reads back stays the plain drawing.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/light_layer.h"
#include "tests/support/light_checks.h"
#include "viewer/viewer_scenario.h"
#include "viewer/viewer_settings.h"

namespace vexview {
namespace {

using namespace testing;
using support::lit_pixels;
using support::screen_pixels;

using ViewerBeamLook = Scenario;

bool ends_with_beam(const std::string& title) { return title.ends_with(" - beam"); }

// A two-record shape at address 0: a lit line of colour code 5 up from the start, a beam-off
// move to the right, the end.
void write_rom() { write_file("rom.bin", Bytes{0x05, 40, 0xFF, 0x03, 0x80, 30, 0x00, 0x01}); }

struct Box {
  int x0 = 640, y0 = 480, x1 = -1, y1 = -1;
};

// Where the walk's colour lies on the screen.
Box walk_box() {
  Box box;
  for (int y = 0; y < platform::screen_height; ++y) {
    for (int x = 0; x < 460; ++x) {
      if (platform::framebuffer().at(x, y) != settings::walk_colour) continue;
      box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
    }
  }
  return box;
}

TEST_F(ViewerBeamLook, TheWalkShowsItsLightWhereItsRecordsLie) {
  write_rom();
  const Outcome plain_run = run(Steps{}.load("rom.bin"));
  const std::vector<int> plain = screen_pixels();
  const Box walk = walk_box();
  ASSERT_GT(walk.y1 - walk.y0, 10);  // the lit line was drawn
  EXPECT_FALSE(ends_with_beam(plain_run.titles.back()));
  EXPECT_EQ(platform::light_layer(), nullptr);

  // On before the load, and on after it: the same screen and the same light.
  for (const bool before : {true, false}) {
    const Outcome out =
        before ? run(Steps{}.key('b').load("rom.bin")) : run(Steps{}.load("rom.bin").key('b'));
    EXPECT_TRUE(ends_with_beam(out.titles.back())) << out.titles.back();
    EXPECT_EQ(screen_pixels(), plain) << before;  // the screen read back holds no light
    ASSERT_NE(platform::light_layer(), nullptr);
    const int inside = lit_pixels(walk.x0 - 3, walk.y0 - 3, walk.x1 + 3, walk.y1 + 3).brighter;
    EXPECT_GE(inside, 2 * 2 * (walk.y1 - walk.y0)) << before;
    EXPECT_FALSE(lit_pixels(0, 0, 639, 479).darker);
    // Nothing lit elsewhere: the beam-off move to the right leaves no light.
    EXPECT_EQ(lit_pixels(0, 0, 639, 479).brighter, inside) << before;
  }
}

TEST_F(ViewerBeamLook, TurnedOffTheWindowShowsTheScreenAloneAgain) {
  write_rom();
  run(Steps{}.load("rom.bin"));
  const std::vector<int> plain = screen_pixels();
  const Outcome out = run(Steps{}.load("rom.bin").key('b').key('b'));
  EXPECT_FALSE(ends_with_beam(out.titles.back()));
  EXPECT_EQ(std::count_if(out.titles.begin(), out.titles.end(), ends_with_beam), 1);
  EXPECT_EQ(screen_pixels(), plain);
  EXPECT_EQ(platform::light_layer(), nullptr);
  EXPECT_EQ(lit_pixels(0, 0, 639, 479).brighter, 0);
}

TEST_F(ViewerBeamLook, AnotherAddressShowsOnlyItsOwnWalksLight) {
  // At address 4 the walk is the beam-off move alone: nothing is lit.
  write_rom();
  run(Steps{}.load("rom.bin").key('b').press(scan::Right));
  ASSERT_NE(platform::light_layer(), nullptr);
  EXPECT_EQ(lit_pixels(0, 0, 639, 479).brighter, 0);
  run(Steps{}.load("rom.bin").press(scan::Right).key('b').press(scan::Left));
  EXPECT_GT(lit_pixels(0, 0, 639, 479).brighter, 0);
}

}  // namespace
}  // namespace vexview
