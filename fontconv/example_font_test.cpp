// The committed example: the generator reproduces the font, vexfont reproduces the bank from
// it, and the bank's shapes fit the editor.
#include "fontconv/example_font.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace support;

const std::string examples = EXAMPLES_DIR;

TEST(ExampleFont, GeneratorReproducesTheCommittedFont) {
  const std::vector<std::uint8_t> bytes = example_font::font_file();
  EXPECT_EQ(read_file(examples + "/vexfont.chr"), std::string(bytes.begin(), bytes.end()));
}

TEST(ExampleFont, VexfontReproducesTheCommittedBank) {
  TempFolder folder{TempFolder::Enter::no};
  const ChildResult run = run_child({VEXFONT_PATH, examples + "/vexfont.chr", folder / "out.g80"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_file(folder / "out.g80"), read_file(examples + "/vexfont.g80"));
}

// 43 shapes (0 to 9, the signs : to @, A to Z) of at most 100 points, each point inside the
// editor's drawing box, lines in colour 14 and moves in colour 0.
TEST(ExampleFont, BankFitsTheEditor) {
  std::istringstream bank(read_file(examples + "/vexfont.g80"));
  int shapes = 0;
  for (int count; bank >> count; ++shapes) {
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 100);
    for (int k = 0; k < count; ++k) {
      int x = -1, y = -1, colour = -1;
      bank >> x >> y >> colour;
      EXPECT_TRUE(x >= 0 && x <= 448 && y >= 8 && y <= 456)
          << "shape " << shapes << ": " << x << "," << y;
      EXPECT_TRUE(colour == 0 || colour == 14) << "shape " << shapes;
    }
  }
  EXPECT_TRUE(bank.eof());
  EXPECT_EQ(shapes, 43);
}

}  // namespace
