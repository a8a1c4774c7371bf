// The beam look in either configuration: the b key turns it on and off, the title says so, the
// space preview's records then show their light over the screen where they lie, and the screen a
// program reads back stays the plain drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_settings.h"
#include "editor/scenario.h"
#include "platform/light_layer.h"
#include "tests/support/light_checks.h"

namespace vexdraw {
namespace {

using namespace testing;
using support::lit_pixels;
using support::screen_pixels;

class EditorBeamLook : public InTempFolder {};

bool ends_with_beam(const std::string& title) { return title.ends_with(" - beam"); }

// A line 16 px up from the start point, then `keys` pressed one at a time, the pointer resting.
Outcome line_then(const std::string& keys) {
  Script script;
  drag(script, 230, 232, 216, 216, left);
  rest(script, rest_x, rest_y, 1);
  for (char k : keys) rest(script.key(k), rest_x, rest_y, 1);
  return run_editor(script);
}

TEST_F(EditorBeamLook, ThePreviewShowsTheRecordsLightOverTheScreenItDrew) {
  line_then(" ");
  const std::vector<int> plain = screen_pixels();
  const Outcome outcome = line_then("b ");
  ASSERT_FALSE(outcome.titles.empty());
  EXPECT_FALSE(ends_with_beam(outcome.titles.front()));
  EXPECT_TRUE(ends_with_beam(outcome.titles.back())) << outcome.titles.back();
  EXPECT_EQ(screen_pixels(), plain);  // the screen read back holds no light
  ASSERT_NE(platform::light_layer(), nullptr);
  EXPECT_EQ(platform::light_layer()->scale, support::light_scale);
  // The preview's record: x 224 from y 232 up to its top, lit with the beam's soft edge.
  const int preview_top = settings::version_16 ? 224 : 216;
  const support::LitCount on_line = lit_pixels(224, preview_top + 1, 224, 231);
  EXPECT_EQ(on_line.brighter, 2 * 2 * (231 - preview_top));
  EXPECT_FALSE(on_line.darker);
  EXPECT_GT(lit_pixels(222, preview_top, 226, 232).brighter, on_line.brighter);  // the edges
  EXPECT_EQ(lit_pixels(300, 0, 639, 479).brighter, 0);  // nothing lit away from the record
  EXPECT_EQ(lit_pixels(0, 0, 200, 479).brighter, 0);
}

TEST_F(EditorBeamLook, TurnedOffTheWindowShowsTheScreenAloneAgain) {
  line_then(" ");
  const std::vector<int> plain = screen_pixels();
  // Off after the lit preview; and on then off before a preview draws nothing lit either.
  for (const std::string keys : {"b b", "bb "}) {
    const Outcome outcome = line_then(keys);
    EXPECT_FALSE(ends_with_beam(outcome.titles.back())) << keys;
    EXPECT_EQ(screen_pixels(), plain) << keys;
    EXPECT_EQ(platform::light_layer(), nullptr) << keys;
    EXPECT_EQ(lit_pixels(0, 0, 639, 479).brighter, 0) << keys;
  }
}

TEST_F(EditorBeamLook, ARedrawTakesTheLightAwayWithThePreview) {
  const Outcome outcome = line_then("b \x1b");  // Esc is no command: no redraw, the light stays
  ASSERT_NE(platform::light_layer(), nullptr);
  EXPECT_TRUE(ends_with_beam(outcome.titles.back()));
  line_then("b h");  // h redraws the box: the preview and its light are gone, the look stays on
  EXPECT_EQ(platform::light_layer(), nullptr);
  EXPECT_EQ(lit_pixels(0, 0, 639, 479).brighter, 0);
}

}  // namespace
}  // namespace vexdraw
