// The pointer library over the emulated driver: its answer records, its shared registers, the
// two pointer shapes, and a small program run from start to exit on the headless backend.
#include "mousey/mousey.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/console.h"
#include "platform/far_memory.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/program.h"

namespace mousey {
namespace {

using platform::headless::Options;
using platform::headless::run;
using platform::headless::Script;

// initgraph takes the driver and the mode by pointer, so both need variables of their own.
void start_graphics() {
  int driver = platform::VGA, mode = platform::VGAHI;
  platform::initgraph(&driver, &mode, "");
}

// The script holds the button down from (10, 20) to (30, 40), which counts as one press, logged
// where the button went down. The variables are static so that the lambda can use them without a
// capture and the checks can read them after the run.
TEST(Mousey, TwoPositionQueriesShareARecordWhileAPressAnswerStaysIntact) {
  static locRec *first = nullptr, *second = nullptr, *pressed = nullptr;
  static locRec pressed_copy{};
  run(Script{}.mouse(10, 20, 1).mouse(30, 40, 1).mouse(50, 60, 0), [] {
    mReset();
    first = mPos();
    pressed = mPressed(0);
    // Taken before the second mPos, so that a write by mPos into the press record would show as a
    // difference below.
    pressed_copy = *pressed;
    second = mPos();
    platform::exit_program(0);
  });
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->column, 50) << "the first answer is overwritten by the second";
  EXPECT_EQ(second->row, 60);
  EXPECT_EQ(second->buttonStatus, 0);
  EXPECT_NE(static_cast<void*>(pressed), static_cast<void*>(second));
  EXPECT_EQ(pressed->buttonStatus, pressed_copy.buttonStatus);
  EXPECT_EQ(pressed->opCount, 1);
  EXPECT_EQ(pressed->column, 10);
  EXPECT_EQ(pressed->row, 20);
}

// The script presses twice, yet the count stays 0: mPos copies only the state, column and row, and
// leaves opCount alone.
TEST(Mousey, PositionQueriesLeaveTheOperationCountAtZero) {
  static locRec answer{};
  run(Script{}.mouse(10, 20, 1).mouse(10, 20, 0).mouse(10, 20, 1), [] {
    mReset();
    mPos();
    mPos();
    answer = *mPos();
    platform::exit_program(0);
  });
  EXPECT_EQ(answer.opCount, 0);
  EXPECT_EQ(answer.buttonStatus, 1);
}

// mReset loads AX and nothing else, so the 1 from mPressed is still in BX and comes back as the
// button count. A caller must therefore test `exists` before it believes nButtons.
TEST(Mousey, WithoutADriverResetFindsNoMouseAndLeavesTheOtherRegisters) {
  static resetRec answer{};
  run(
      Script{},
      [] {
        mPressed(1);  // leaves BX = 1 in the shared input registers
        answer = *mReset();
      },
      Options{.mouse_present = false});
  EXPECT_EQ(answer.exists, 0);
  EXPECT_EQ(answer.nButtons, 1) << "BX keeps what the previous function put there";
}

TEST(Mousey, ResetReportsTheMouseAndItsButtons) {
  static resetRec answer{};
  run(Script{}, [] { answer = *mReset(); });
  EXPECT_EQ(answer.exists, -1);
  EXPECT_EQ(answer.nButtons, 2);
}

// mShow loads only AX, with service 1. The 4 and 639 are still those that mColRange put in CX and
// DX.
TEST(Mousey, RegistersAFunctionDoesNotSetKeepTheirValues) {
  run(Script{}, [] {
    mReset();
    mColRange(4, 639);
    mShow();
  });
  EXPECT_EQ(inreg.ax, 1);
  EXPECT_EQ(inreg.cx, 4);
  EXPECT_EQ(inreg.dx, 639);
}

// Both scripted positions are the same, so a difference between the two views can come only from
// the changed hot spot, while the reported position has to stay at (200, 100).
TEST(Mousey, AnotherHotSpotMovesOnlyWhereTheShapeIsDrawn) {
  static locRec before{}, after{};
  static platform::PointerView view_before{}, view_after{};
  run(Script{}.mouse(200, 100).mouse(200, 100), [] {
    mReset();
    const auto at = platform::far_address(cursor, sizeof cursor);
    mGraphCursor(7, 8, at.segment, at.offset);
    before = *mPos();
    view_before = platform::pointer_view();
    mGraphCursor(static_cast<std::int16_t>(hsx1), static_cast<std::int16_t>(hsy1), at.segment,
                 at.offset);
    after = *mPos();
    view_after = platform::pointer_view();
    platform::exit_program(0);
  });
  EXPECT_EQ(before.column, after.column);
  EXPECT_EQ(before.row, after.row);
  EXPECT_EQ(after.column, 200);
  EXPECT_EQ(view_before.hot_x, 7);
  EXPECT_EQ(view_after.hot_x, 1);
  EXPECT_EQ(view_after.hot_y, 14);
}

using Pixels = std::set<std::pair<int, int>>;

// The pixels the pointer changes when composed over a black screen at (x, y).
Pixels pointer_pixels() {
  // Starts as all zeros, the black screen. A pixel counts as changed only if it ends up other than
  // 0, so this suits a shape that inverts, but would miss black drawn on black.
  std::array<std::uint8_t, platform::screen_width * platform::screen_height> shown{};
  platform::compose_pointer(shown.data());
  Pixels changed;
  for (int y = 0; y < platform::screen_height; ++y) {
    for (int x = 0; x < platform::screen_width; ++x) {
      if (shown[y * platform::screen_width + x] != 0) changed.insert({x, y});
    }
  }
  return changed;
}

TEST(Mousey, TheCrosshairAtHotSpotOneFourteenCentresSixRightAndSixAbove) {
  static Pixels drawn;
  run(Script{}.mouse(300, 200), [] {
    mReset();
    start_graphics();
    const auto at = platform::far_address(cursor, sizeof cursor);
    mGraphCursor(static_cast<std::int16_t>(hsx1), static_cast<std::int16_t>(hsy1), at.segment,
                 at.offset);
    // The answer is not used; the query lets the scripted position (300, 200) take effect before
    // the pixels are collected.
    mPos();
    mShow();
    drawn = pointer_pixels();
    platform::exit_program(0);
  });
  // Arms in column 7 (rows 2..6, 10..14) and row 8 (columns 1..5, 9..13) of the shape, whose
  // pixel (1, 14) stands at (300, 200): the centre (7, 8) lands on (306, 194) and stays open.
  Pixels arms;
  // The vertical arms fall in column 306, rows 188 to 192 and 196 to 200.
  for (int i : {2, 3, 4, 5, 6, 10, 11, 12, 13, 14}) arms.insert({300 - 1 + 7, 200 - 14 + i});
  // The horizontal arms fall in row 194, columns 300 to 304 and 308 to 312.
  for (int i : {1, 2, 3, 4, 5, 9, 10, 11, 12, 13}) arms.insert({300 - 1 + i, 200 - 14 + 8});
  EXPECT_EQ(drawn, arms);
  EXPECT_FALSE(drawn.contains({306, 194}));
}

TEST(Mousey, ThePencilsTipIsItsHotSpot) {
  // Hot spot column 1 gives 0x4000, the second pixel from the left. Row 14 is word 14 of the
  // screen mask and word 30 of the array for the pointer mask.
  const unsigned bit = 0x8000u >> hsx1;
  EXPECT_TRUE(cursor1[16 + hsy1] & bit) << "the pointer mask draws the tip";
  EXPECT_FALSE(cursor1[hsy1] & bit) << "the screen mask clears under the tip";
  for (int row = 0; row < 16; ++row) {
    // The driver ANDs the screen with the first mask and then XORs the second. A pixel set in both
    // would invert what lies beneath instead of covering it.
    EXPECT_EQ(cursor1[row] & cursor1[16 + row], 0)
        << "row " << row << ": every drawn pixel is opaque";
  }
}

// A small program: mouse check, graphics, a drawing, a click, a typed name, exit status 3.
void tiny_program() {
  resetRec* z = mReset();
  // This check comes before any other mouse call, and the rest of the program relies on
  // exit_program not returning.
  if (z->exists != -1) platform::exit_program(1);
  platform::console_printf("%d button mouse. ", z->nButtons);
  mColRange(4, 639);
  mRowRange(0, 397);
  start_graphics();
  platform::setcolor(2);
  platform::line(0, 0, 99, 0);
  mShow();
  // mPos returns the same static record each time, so the loop rereads it in place. It ends only
  // when the state is exactly 1: the right button alone (2) or both together (3) keep it waiting.
  locRec* rodent = mPos();
  while (rodent->buttonStatus != 1) rodent = mPos();
  platform::putpixel(rodent->column, rodent->row, 12);
  char name[20];
  platform::console_printf("name? ");
  platform::console_read_word(name, sizeof name);
  platform::console_printf("hello %s\n", name);
  platform::exit_program(3);
}

// The pointer first passes (1, 1) with no button, then reaches (50, 450), where the press comes as
// a separate step. The typed line is also part of the expected console text, ahead of the
// greeting.
TEST(Mousey, AScenarioRunsAProgramFromItsMouseCheckToItsExit) {
  const auto outcome =
      run(Script{}.mouse(1, 1).mouse(50, 450, 0).mouse(50, 450, 1).line("bob"), tiny_program);
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.status, 3);
  EXPECT_EQ(outcome.console, "2 button mouse. name? bob\nhello bob\n");
  // Row 450 lies beyond the limit of 397 that the program set, so the dot is expected at (50,
  // 397).
  EXPECT_EQ(platform::framebuffer().at(50, 397), 12) << "the click, clamped to the row range";
  EXPECT_EQ(platform::framebuffer().at(99, 0), 2);
  // Column 1 would be clamped to 4, so a dot here would mean that the program had taken the first,
  // buttonless position for a click.
  EXPECT_EQ(platform::getpixel(4, 1), 0);

  // An empty script is enough, because the program leaves at its mouse check before it waits for a
  // click or a name.
  const auto missing = run(Script{}, tiny_program, Options{.mouse_present = false});
  EXPECT_TRUE(missing.exited);
  EXPECT_EQ(missing.status, 1);
}

}  // namespace
}  // namespace mousey
