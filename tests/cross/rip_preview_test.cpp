// A ROM image's shapes ripped into a bank look in the editor as they look in the viewer: for
// every shape whose records are all exact, the pixels the editor's preview draws of the ripped
// shape are the viewer's pixels of the original address, moved by the difference of the two
// screens' start points (the editor's (224, 232), the viewer's (220, 230)).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/encoder.h"
#include "editor/globals.h"
#include "editor/preview.h"
#include "editor/scenario.h"
#include "editor/shape_bank.h"
#include "editor/store.h"
#include "g80/shape_records.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"
#include "viewer/state.h"
#include "viewer/viewer.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr int preview_colour = 5;  // the editor's preview
constexpr int walk_colour = 14;    // the viewer's walk
constexpr int shift_x = 224 - 220, shift_y = 232 - 230;

void clear_screen() {
  platform::setfillstyle(platform::SOLID_FILL, 0);
  platform::bar(0, 0, 639, 479);
}

// The pixels of one colour, moved by (dx, dy).
Pixels pixels_of(int colour, int dx = 0, int dy = 0) {
  Pixels pixels;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (platform::framebuffer().at(x, y) == colour) pixels.insert({x + dx, y + dy});
  return pixels;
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
  const support::TempFolder folder(support::TempFolder::Enter::no);
  const std::string example = support::read_file(VEX_EXAMPLES "/vexfont.bin");
  for (const support::Bytes& image : {support::as_bytes(example), drawn_image()}) {
    support::write_file(folder / "rom.bin", std::string(image.begin(), image.end()));
    const support::ChildResult ripped =
        support::run_child({VEXRIP, "rom.bin", "rom.g80"}, {.folder = folder.path()});
    ASSERT_EQ(ripped.status, 0) << ripped.err;

    vexdraw::testing::start_editor();
    vexdraw::clear_all();
    ASSERT_EQ(vexdraw::read_bank(support::as_bytes(support::read_file(folder / "rom.g80"))),
              vexdraw::BankRead::loaded);
    vexview::reset_state();
    std::copy(image.begin(), image.end(), vexview::vectorlist);

    // The report's line of each shape: "shape N at ADDR: R records, all exact".
    int compared = 0;
    for (std::size_t at = 0, end; (end = ripped.out.find('\n', at)) != std::string::npos;
         at = end + 1) {
      const std::string line = ripped.out.substr(at, end - at);
      int s = 0;
      unsigned address = 0;
      if (std::sscanf(line.c_str(), "shape %d at %4X:", &s, &address) != 2) continue;
      if (!line.ends_with(", all exact")) continue;
      ++compared;
      vexdraw::current = static_cast<vexdraw::int16>(s);
      vexdraw::encode_current();
      clear_screen();
      vexdraw::plot();
      const Pixels preview = pixels_of(preview_colour);
      clear_screen();
      vexview::address = static_cast<std::int16_t>(address);
      vexview::plot();
      const Pixels viewer = pixels_of(walk_colour, shift_x, shift_y);
      EXPECT_FALSE(preview.empty()) << s;
      EXPECT_EQ(preview, viewer) << "shape " << s << " at " << address;
    }
    EXPECT_GE(compared, 2);
  }
}

}  // namespace
