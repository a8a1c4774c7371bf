// Each cell of a bank's sheet is the editor's preview of that shape: drawn from the same start
// with the same steps, it covers exactly the pixels the preview draws. And a packed image of
// the bank gives the same cells as the bank itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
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
#include "sheet/sheet_cells.h"
#include "tests/support/files.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixel comparison counts this colour index alone, so it must be the one plot() draws with and
// must differ from the 0 that clear_screen() fills with.
constexpr int preview_colour = 5;

void load_example() {
  vexdraw::clear_all();
  ASSERT_EQ(vexdraw::read_bank(support::as_bytes(support::read_file(VEX_EXAMPLES "/vexfont.g80"))),
            vexdraw::BankRead::loaded);
}

void clear_screen() {
  platform::setfillstyle(platform::SOLID_FILL, 0);
  // bar includes both corners, so this covers all 640 by 480 pixels that drawn_pixels() scans.
  platform::bar(0, 0, 639, 479);
}

// A set of positions makes the comparison independent of the drawing order and of pixels drawn
// twice.
Pixels drawn_pixels() {
  Pixels pixels;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (platform::framebuffer().at(x, y) == preview_colour) pixels.insert({x, y});
  return pixels;
}

TEST(SheetOfABank, EachCellIsTheEditorsPreviewOfItsShape) {
  vexdraw::testing::start_editor();
  load_example();
  vexsheet::bank_cells(vexdraw::bank);
  ASSERT_EQ(vexsheet::cells.size(), 43u);
  for (int k = 0; k < 43; ++k) {
    // encode_current() and plot() take no argument; the shape to preview is chosen through this
    // global, so it is set before them.
    vexdraw::current = static_cast<vexdraw::int16>(k);
    vexdraw::encode_current();
    clear_screen();
    vexdraw::plot();
    const Pixels preview = drawn_pixels();

    // Wipes the preview, whose pixels would otherwise hide any that the cell's steps fail to
    // cover.
    clear_screen();
    const vexsheet::Cell& cell = vexsheet::cells[k];
    EXPECT_EQ(cell.label, "shape " + std::to_string(k));
    EXPECT_EQ(cell.start.x, vexdraw::vectorlist[k][0][0]);
    EXPECT_EQ(cell.start.y, vexdraw::vectorlist[k][0][1]);
    platform::setcolor(preview_colour);
    for (const vexsheet::Step& s : cell.steps) {
      // Moving before each step lets a step without beam leave no pixels, while the next line
      // still starts at its own x0, y0.
      platform::moveto(s.x0, s.y0);
      if (s.beam) platform::lineto(s.x1, s.y1);
    }
    // Two empty sets would be equal, so a preview that drew nothing has to fail here.
    EXPECT_FALSE(preview.empty()) << k;
    EXPECT_EQ(drawn_pixels(), preview) << "shape " << k;
  }
}

TEST(SheetOfABank, PackedImageGivesTheSameCellsFromItsStarts) {
  vexdraw::reset_globals();
  load_example();
  std::vector<std::uint8_t> image;
  // The image is the records of the shapes laid end to end in shape order, with no table;
  // shape_starts() has to find the starts from these bytes.
  for (int s = 0; s < vexdraw::shape_count; ++s)
    for (const g80::Record& record : g80::shape_records(vexdraw::bank, s))
      image.insert(image.end(), record.begin(), record.end());
  vexsheet::bank_cells(vexdraw::bank);
  // A copy, since rom_cells() leaves its result in the same global and a reference would compare
  // the cells with themselves.
  const std::vector<vexsheet::Cell> bank = vexsheet::cells;
  vexsheet::rom_cells(image, vexsheet::shape_starts(image));
  ASSERT_EQ(vexsheet::cells.size(), bank.size());
  for (std::size_t k = 0; k < bank.size(); ++k) {
    const vexsheet::Cell& rom = vexsheet::cells[k];
    EXPECT_EQ(rom.records, bank[k].records) << k;
    ASSERT_EQ(rom.steps.size(), bank[k].steps.size()) << k;
    for (std::size_t i = 0; i < rom.steps.size(); ++i) {
      const vexsheet::Step& a = rom.steps[i];
      const vexsheet::Step& b = bank[k].steps[i];
      // Only the length of a step is compared, as the two cells may start at different points: 10
      // to 14 and 0 to 4 both give 4.
      EXPECT_EQ(a.x1 - a.x0, b.x1 - b.x0) << k << " " << i;
      EXPECT_EQ(a.y1 - a.y0, b.y1 - b.y0) << k << " " << i;
      EXPECT_EQ(a.beam, b.beam) << k << " " << i;
    }
  }
}

}  // namespace
