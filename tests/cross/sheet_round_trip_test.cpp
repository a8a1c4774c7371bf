// vexsheet's SVG sheet of a bank carries every shape as stored, and vexsvg --sheet rebuilds the
// bank from it: all 78 shapes point for point, in the same shape numbers, for shapes with and
// without vectors, empty ones, line points at point 0, moves in a row, zero-length vectors,
// negative and far coordinates and full shapes.
#include <cstdint>
#include <string>

#include "g80/bank.h"
#include "g80/bank_text.h"
#include "tests/support/tool_test.h"

namespace {

// A bank that uses what the store allows: shape s has s % 7 kinds of oddity and a point count
// that runs through 0, 1, 2 ... 100.
g80::Bank varied_bank() {
  g80::Bank bank = g80::Bank::fresh();
  std::uint32_t seed = 12345;
  const auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  for (int s = 0; s < g80::shape_count; ++s) {
    const int count = s < 3 ? s : (s == 3 ? g80::max_points : next(g80::max_points + 1));
    bank.counts[s] = static_cast<std::int16_t>(count);
    for (int k = 0; k < count; ++k) {
      std::int16_t* p = bank.points[s][k];
      const int kind = (s + k) % 7;
      p[0] = static_cast<std::int16_t>(kind == 0 ? -32768 + next(65536) : next(640));
      p[1] = static_cast<std::int16_t>(kind == 1 ? -next(500) : next(480));
      p[2] = static_cast<std::int16_t>(kind == 2 ? 0 : next(16));
      if (kind == 3 && k > 0) {  // a vector of length zero
        p[0] = bank.points[s][k - 1][0];
        p[1] = bank.points[s][k - 1][1];
      }
    }
  }
  bank.points[4][0][2] = 9;  // point 0 a line point, as a paste can leave it
  return bank;
}

using SheetRoundTripTest = ToolTest;

TEST_F(SheetRoundTripTest, VexsvgRebuildsEveryShapeOfAVexsheetSheet) {
  const g80::Bank examples = [] {
    g80::Bank bank = g80::Bank::fresh();
    EXPECT_EQ(g80::read_bank(support::read_bytes(VEX_EXAMPLES "/vexfont.g80"), bank),
              g80::BankRead::loaded);
    return bank;
  }();
  for (const g80::Bank& bank : {varied_bank(), examples}) {
    for (const char* look : {"--colour", "--mono"}) {
      fixture("bank.g80", as_bytes(g80::bank_text(bank)));
      const ToolResult drawn = run(VEXSHEET, {look, "bank.g80", "sheet.svg"});
      ASSERT_EQ(drawn.status, 0) << drawn.err;
      const ToolResult back = run(VEXSVG, {"--sheet", "sheet.svg", "back.g80"});
      ASSERT_EQ(back.status, 0) << back.err;
      EXPECT_EQ(back.out, "78 shapes read back from the sheet sheet.svg\n");
      g80::Bank rebuilt = g80::Bank::fresh();
      ASSERT_EQ(g80::read_bank(as_bytes(read_text(folder / "back.g80")), rebuilt),
                g80::BankRead::loaded);
      for (int s = 0; s < g80::shape_count; ++s) {
        ASSERT_EQ(rebuilt.counts[s], bank.counts[s]) << "shape " << s;
        for (int k = 0; k < bank.counts[s]; ++k)
          for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rebuilt.points[s][k][i], bank.points[s][k][i])
                << "shape " << s << ", point " << k << ", value " << i;
      }
    }
  }
}

// The stored shapes are hidden from renderers, and an ordinary conversion of the sheet skips
// them; a sheet of a ROM image stores none, and --sheet says so.
TEST_F(SheetRoundTripTest, TheStoredShapesAreHiddenAndOnlyInSheetsOfBanks) {
  fixture("bank.g80", as_bytes("3\n100\n100\n0\n110\n100\n15\n110\n110\n4\n"));
  ASSERT_EQ(run(VEXSHEET, {"bank.g80", "sheet.svg"}).status, 0);
  const std::string svg = read_text(folder / "sheet.svg");
  EXPECT_NE(svg.find("<g id=\"stored-shapes\" display=\"none\" data-vex-shapes=\"78\">\n"
                     "<path data-shape=\"0\" data-colours=\"0 15 4\" d=\"M100 100 L110 100 L110 "
                     "110\" fill=\"none\" stroke=\"#ffffff\"/>\n"
                     "<path data-shape=\"1\" data-colours=\"0\" d=\"M224 232\" fill=\"none\" "
                     "stroke=\"none\"/>\n"),
            std::string::npos);

  fixture("rom.bin", {0xFF, 0x0B, 0xFF, 0x00});
  ASSERT_EQ(run(VEXSHEET, {"rom.bin", "rom.svg"}).status, 0);
  EXPECT_EQ(read_text(folder / "rom.svg").find("stored-shapes"), std::string::npos);
  const ToolResult refused = run(VEXSVG, {"--sheet", "rom.svg", "back.g80"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("vexsvg: rom.svg: holds no group of stored shapes"), std::string::npos)
      << refused.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "back.g80"));
}

}  // namespace
