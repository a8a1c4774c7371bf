// A ROM image's shapes ripped into a bank look in the editor as they look in the viewer. Both
// programs' real loops run on the headless backend: the editor loads the ripped bank with F1,
// pages to a shape with F4 and previews it with the space bar; the viewer loads the image with
// F1 and goes to the shape's address with F8. For shapes whose records are all exact, the
// preview's pixels in the drawing box are the viewer's pixels of the walk in its frame, moved
// by the difference of the two screens' start points (the editor's (224, 232), the viewer's
// (220, 230)), outside the rows where the viewer's trace lines are printed over its picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/main_loop.h"
#include "editor/scenario.h"
#include "g80/shape_records.h"
#include "platform/framebuffer.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"
#include "viewer/viewer.h"
#include "viewer/viewer_scenario.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;
namespace scan = platform::scan;

constexpr int preview_colour = 5;  // the editor's preview
constexpr int walk_colour = 14;    // the viewer's walk
constexpr int shift_x = 224 - 220, shift_y = 232 - 230;

// The pixels of one colour inside the viewer's frame, in the viewer's coordinates; (dx, dy) is
// where that frame lies on the screen read (the editor's: moved by the start points' difference).
Pixels pixels_of(int colour, int dx, int dy) {
  Pixels pixels;
  for (int y = 11; y < 450; ++y)
    for (int x = 1; x < 440; ++x)
      if (platform::framebuffer().at(x + dx, y + dy) == colour) pixels.insert({x, y});
  return pixels;
}

Pixels editor_preview(int shape) {
  using vexdraw::testing::rest;
  platform::headless::Script script;
  rest(script.extended(scan::F1).line("rom.g80"), 600, 390);
  for (int k = 0; k < shape; ++k) rest(script.extended(scan::F4), 600, 390, 1);
  rest(script.key(' '), 600, 390, 2);
  vexdraw::testing::run_editor(script);
  return pixels_of(preview_colour, shift_x, shift_y);
}

// The viewer's walk, and the rows of text cells that its trace lines (white) cover: a text
// cell is painted whole, so the walk cannot be seen there.
struct Walk {
  Pixels pixels;
  std::set<int> text_rows;  // y / 8
};

// The walk after going to `address` `times` times: each time its trace lines follow the last.
Walk viewer_walk(unsigned address, int times) {
  vexview::testing::Steps steps;
  steps.load("rom.bin");
  for (int k = 0; k < times; ++k) steps.press(scan::F8).line(std::to_string(address));
  platform::headless::run(steps.script(), vexview::program_main);
  Walk walk{pixels_of(walk_colour, 0, 0), {}};
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 440; ++x)
      if (platform::framebuffer().at(x, y) == 15) walk.text_rows.insert(y / 8);
  return walk;
}

Pixels outside(const Pixels& pixels, const std::set<int>& rows) {
  Pixels kept;
  for (const auto& p : pixels)
    if (!rows.count(p.second / 8)) kept.insert(p);
  return kept;
}

// Shapes with moves and long vectors, which the example font does not have, packed as e writes
// them.
support::Bytes drawn_image() {
  const int shapes[][6][3] = {
      {{224, 232, 0}, {300, 150, 15}, {300, 150, 0}, {120, 60, 12}, {10, 400, 0}, {200, 420, 9}},
      {{224, 232, 0}, {230, 226, 14}, {330, 100, 6}, {335, 103, 0}, {250, 300, 1}, {224, 232, 2}},
  };
  g80::Bank bank = g80::Bank::fresh();
  support::Bytes image;
  for (int s = 0; s < 2; ++s) {
    bank.counts[s] = 6;
    for (int k = 0; k < 6; ++k)
      for (int i = 0; i < 3; ++i) bank.points[s][k][i] = static_cast<std::int16_t>(shapes[s][k][i]);
    for (const g80::Record& r : g80::shape_records(bank, s))
      image.insert(image.end(), r.begin(), r.end());
  }
  return image;
}

TEST(RippedShapes, EditorPreviewOfEachExactShapeIsTheViewersPictureOfItsAddress) {
  const support::TempFolder folder;  // the current folder, where both programs load their files
  const support::Bytes example = support::as_bytes(support::read_file(VEX_EXAMPLES "/vexfont.bin"));
  for (const support::Bytes& image : {example, drawn_image()}) {
    support::write_file("rom.bin", std::string(image.begin(), image.end()));
    const support::ChildResult ripped = support::run_child({VEXRIP, "rom.bin", "rom.g80"}, {});
    ASSERT_EQ(ripped.status, 0) << ripped.err;
    // The report's line of each shape: "shape N at ADDR: R records, all exact". A few shapes of
    // the font: the first, one with a curve, the last.
    int compared = 0;
    for (std::size_t at = 0, end; (end = ripped.out.find('\n', at)) != std::string::npos;
         at = end + 1) {
      const std::string line = ripped.out.substr(at, end - at);
      int s = 0;
      unsigned address = 0;
      if (std::sscanf(line.c_str(), "shape %d at %4X:", &s, &address) != 2) continue;
      if (!line.ends_with(", all exact") || (image == example && s != 0 && s != 2 && s != 42))
        continue;
      ++compared;
      const Pixels preview = editor_preview(s);
      EXPECT_FALSE(preview.empty()) << s;
      // Twice, the trace lines printed lower the second time, so that every pixel is seen once.
      Pixels seen;
      for (const int times : {1, 2}) {
        const Walk walk = viewer_walk(address, times);
        const Pixels visible = outside(preview, walk.text_rows);
        EXPECT_EQ(visible, outside(walk.pixels, walk.text_rows))
            << "shape " << s << " at " << address << ", " << times;
        seen.insert(visible.begin(), visible.end());
      }
      EXPECT_EQ(seen, preview) << "shape " << s << ": some pixels were under text both times";
    }
    EXPECT_GE(compared, 2);
  }
}

}  // namespace
