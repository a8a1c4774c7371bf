// The emulated mouse driver: presence, the show/hide counter, ranges, button and motion counts,
// poll points, the pointer shape, and a pointer that never reaches the framebuffer.
#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "platform/far_memory.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/shift_state.h"
#include "platform/test_display.h"

namespace platform {
namespace {

// Drives the mouse driver from both its sides: the tests feed it device moves and buttons as a
// backend would, then query it through interrupt 0x33 as a program would. This helper packs the
// registers for one service call and returns what came back. The driver is a single shared state,
// so the fixture resets it before each of its tests, and results are read from the registers or
// from the pointer view. The last test needs no driver and compares hand-made views.
Registers call(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0, std::uint16_t dx = 0,
               std::uint16_t es = 0) {
  Registers in{ax, bx, cx, dx, 0, 0, 0, 0};
  Registers out{};
  SegmentRegisters segments{es, 0, 0, 0};
  int86x(0x33, &in, &out, &segments);
  return out;
}

class Driver : public testing::GraphicsScreen {
 protected:
  void SetUp() override {
    GraphicsScreen::SetUp();
    // Presence has to come before the reset, because int86x skips every service while the driver
    // is absent.
    mouse_driver_set_present(true);
    call(0);
  }
  // Registers are unsigned words, so the casts bring back the sign a position has when a range
  // reaches below 0.
  std::pair<int, int> position() {
    const Registers r = call(3);
    return {static_cast<std::int16_t>(r.cx), static_cast<std::int16_t>(r.dx)};
  }
};

TEST_F(Driver, ResetAnswersPresentWithTwoButtonsThePointerHiddenAtTheCentre) {
  const Registers r = call(0);
  EXPECT_EQ(r.ax, 0xFFFF);
  EXPECT_EQ(r.bx, 2);
  EXPECT_EQ(position(), std::pair(320, 240));
  EXPECT_FALSE(pointer_view().visible);
}

TEST_F(Driver, WithoutADriverTheRegistersComeBackAsTheyWentIn) {
  mouse_driver_set_present(false);
  Registers in{0, 7, 8, 9, 10, 11, 12, 13};
  Registers out{};
  SegmentRegisters segments{};
  int86x(0x33, &in, &out, &segments);
  EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0);
  // With the driver present again, only the interrupt number can keep the call from being served;
  // AX is 0, so an answer would show as 0xFFFF.
  mouse_driver_set_present(true);
  int86x(0x10, &in, &out, &segments);
  EXPECT_EQ(std::memcmp(&in, &out, sizeof in), 0) << "only interrupt 0x33 answers";
}

TEST_F(Driver, ShowUndoesOneHideAndNeverGoesAboveShown) {
  struct Case {
    const char* calls;  // S show, H hide, after a reset
    bool visible;
  };
  // The counter starts at -1, and a show adds one but stops at 0. SS therefore still ends at 0 and
  // a single H hides, while HH goes down to -3 and needs three shows.
  const Case cases[] = {{"", false},     {"S", true},     {"SS", true},
                        {"SSH", false},  {"HS", false},   {"HSS", true},
                        {"HHSS", false}, {"HHSSS", true}, {"SHS", true}};
  for (const auto& c : cases) {
    call(0);
    for (const char* p = c.calls; *p != '\0'; ++p) call(*p == 'S' ? 1 : 2);
    EXPECT_EQ(pointer_view().visible, c.visible) << '"' << c.calls << '"';
  }
}

TEST_F(Driver, RangesClampThePositionWithoutRescaling) {
  call(7, 0, 4, 639);
  call(8, 0, 0, 397);
  mouse_driver_move_to(0, 479);
  EXPECT_EQ(position(), std::pair(4, 397));
  mouse_driver_move_to(100, 200);
  EXPECT_EQ(position(), std::pair(100, 200)) << "inside the ranges a position is taken as it is";
  mouse_driver_move_to(700, -10);
  EXPECT_EQ(position(), std::pair(639, 0));
  call(4, 0, 1000, 1000);
  EXPECT_EQ(position(), std::pair(639, 397));
  // The limits are swapped into 100..300, and the row is clamped at once from 397 to 300 without
  // any move.
  call(8, 0, 300, 100);  // limits given the wrong way round
  EXPECT_EQ(position(), std::pair(639, 300));
  call(7, 0, 0, 50);
  EXPECT_EQ(position(), std::pair(50, 300)) << "a new range moves the pointer into it";
}

TEST_F(Driver, PressAndReleaseCountsPerButtonSinceTheLastQuery) {
  mouse_driver_move_to(10, 20);
  mouse_driver_set_buttons(1);
  mouse_driver_move_to(30, 40);
  mouse_driver_set_buttons(0);
  mouse_driver_move_to(50, 60);
  mouse_driver_set_buttons(1);
  Registers left = call(5, 0);
  EXPECT_EQ(left.ax, 1) << "current buttons";
  EXPECT_EQ(left.bx, 2);
  EXPECT_EQ(left.cx, 50);
  EXPECT_EQ(left.dx, 60);
  EXPECT_EQ(call(5, 0).bx, 0) << "the count restarts after each query";
  // The log holds where the pointer was at the release, 30 and 40, although it has since moved to
  // 50 and 60.
  const Registers released = call(6, 0);
  EXPECT_EQ(released.bx, 1);
  EXPECT_EQ(released.cx, 30);
  EXPECT_EQ(released.dx, 40);
  EXPECT_EQ(call(5, 1).bx, 0) << "the right button was never pressed";
  // The left button is already down, so only the right bit changes and only its press is counted.
  mouse_driver_set_buttons(3);
  EXPECT_EQ(call(5, 1).bx, 1);
  EXPECT_EQ(call(3).bx, 3);
}

TEST_F(Driver, APressNotesTheShiftFlagsHeldWhenItsButtonWentDown) {
  reset_shift_state();
  set_shift_state(shift_flag::ctrl);
  mouse_driver_set_buttons(1);
  set_shift_state(0);  // Ctrl let go while the button is held: the press keeps it
  EXPECT_EQ(press_shift_state(), shift_flag::ctrl);
  EXPECT_EQ(shift_state(), 0);
  set_shift_state(shift_flag::left_shift);
  mouse_driver_set_buttons(1 | 2);  // the second button's press takes the flags anew
  EXPECT_EQ(press_shift_state(), shift_flag::left_shift);
  set_shift_state(shift_flag::ctrl);
  // Going from 3 to 2 and then to 0 logs two releases; neither notes the shift state, so the flags
  // of the last press remain.
  mouse_driver_set_buttons(2);  // a release notes nothing
  mouse_driver_set_buttons(0);
  EXPECT_EQ(press_shift_state(), shift_flag::left_shift);
  set_shift_state(0xF0 | shift_flag::alt);  // bits the keyboard flags do not hold are dropped
  EXPECT_EQ(shift_state(), shift_flag::alt);
}

TEST_F(Driver, MotionCountersAddUpMovementUntilRead) {
  // Motion counts from the device's starting point, 320 and 240: +10 then -5 gives 5 across, and 0
  // then +10 gives 10 down.
  mouse_driver_move_to(330, 240);
  mouse_driver_move_to(325, 250);
  Registers r = call(11);
  EXPECT_EQ(static_cast<std::int16_t>(r.cx), 5);
  EXPECT_EQ(static_cast<std::int16_t>(r.dx), 10);
  mouse_driver_move_to(300, 250);
  r = call(11);
  EXPECT_EQ(static_cast<std::int16_t>(r.cx), -25);
  EXPECT_EQ(r.dx, 0);
}

TEST_F(Driver, PositionButtonAndMotionQueriesArePollPoints) {
  struct Case {
    std::uint16_t service;
    bool polls;
  };
  const Case cases[] = {{1, false}, {2, false}, {3, true},  {4, false}, {5, true},
                        {6, true},  {7, false}, {8, false}, {11, true}, {15, false}};
  for (const auto& c : cases) {
    // The count runs on through the loop, so each case looks at the difference.
    const int before = display.polls;
    call(c.service);
    EXPECT_EQ(display.polls - before, c.polls ? 1 : 0) << "service " << c.service;
  }
}

TEST_F(Driver, ShapeServiceTakesHotSpotAndMasksThroughTheFarAddress) {
  static std::uint16_t shape[32];
  // Each row's word repeats its row number as a hex digit, the same in both masks: row 5 is 0x5555
  // and row 15 is 0xFFFF.
  for (int i = 0; i < 32; ++i) shape[i] = static_cast<std::uint16_t>(0x1111 * (i % 16));
  const FarAddress at = far_address(shape, sizeof shape);
  call(9, 3, 4, at.offset, at.segment);
  PointerView view = pointer_view();
  EXPECT_EQ(view.hot_x, 3);
  EXPECT_EQ(view.hot_y, 4);
  EXPECT_EQ(view.screen_mask[5], 0x5555);
  EXPECT_EQ(view.cursor_mask[15], 0xFFFF);
  // The hot spot is stored before the address is resolved, so it changes to 1 and 2 even though
  // the masks stay.
  call(9, 1, 2, 0, 0x7777);  // nothing registered there: the shape stays
  view = pointer_view();
  EXPECT_EQ(view.cursor_mask[15], 0xFFFF);
  EXPECT_EQ(view.hot_x, 1);
}

TEST_F(Driver, PointerIsComposedOverACopyAndNeverSeenByGetpixel) {
  // A 2x2 shape at the hot spot (1, 1): kept, cleared, set, inverted.
  static std::uint16_t shape[32] = {};
  shape[1] = 0xC000;       // screen mask row 1: columns 0 and 1 kept
  shape[16 + 1] = 0x4000;  // pointer mask row 1: column 1 inverted
  shape[16 + 2] = 0x8000;  // pointer mask row 2: column 0 set (screen bit 0)
  const FarAddress at = far_address(shape, sizeof shape);
  call(9, 1, 1, at.offset, at.segment);
  // Background colour 6 keeps the four outcomes apart: 6 kept, 9 inverted, 15 cleared then set, 0
  // cleared.
  setfillstyle(SOLID_FILL, 6);
  bar(0, 0, 639, 479);
  // With the hot spot at (1, 1) the shape's corner lands on (99, 99), so row 1, column 1 falls on
  // pixel (100, 100).
  call(4, 0, 100, 100);
  call(1);
  ASSERT_TRUE(pointer_view().visible);
  // The array is copied by value, so composing into it leaves the framebuffer for the checks
  // below.
  std::array<std::uint8_t, screen_width* screen_height> shown = framebuffer().pixels;
  compose_pointer(shown.data());
  const auto at_screen = [&](int x, int y) { return shown[y * screen_width + x]; };
  EXPECT_EQ(at_screen(99, 100), 6) << "kept";
  EXPECT_EQ(at_screen(100, 100), 6 ^ 15) << "inverted";
  EXPECT_EQ(at_screen(99, 101), 15) << "cleared then set";
  EXPECT_EQ(at_screen(100, 101), 0) << "cleared";
  EXPECT_EQ(getpixel(100, 100), 6);
  EXPECT_EQ(getpixel(99, 101), 6);
  for (auto pixel : framebuffer().pixels) ASSERT_EQ(pixel, 6);
}

TEST_F(Driver, PointerIsNotShownOnTheTextScreen) {
  call(1);
  EXPECT_TRUE(pointer_view().visible);
  // A show counter of 0 is not enough: the view also asks whether the graphics screen is active.
  closegraph();
  EXPECT_FALSE(pointer_view().visible);
}

PointerView visible_view() {
  PointerView p{true, 10, 20, 1, 1, {}, {}};
  p.cursor_mask[3] = 0x0100;
  return p;
}

TEST(SamePointer, ComparesOnlyWhatIsDrawn) {
  const PointerView a = visible_view();
  PointerView b = a;
  EXPECT_TRUE(same_pointer(a, b));
  b.x = 11;
  EXPECT_FALSE(same_pointer(a, b));
  b = a;
  // A difference in the last row shows that the comparison covers all 16 words of the mask.
  b.cursor_mask[15] = 1;
  EXPECT_FALSE(same_pointer(a, b));
  // These two views differ in column and mask, yet count as the same because both are hidden.
  PointerView hidden_a = a, hidden_b = b;
  hidden_a.visible = hidden_b.visible = false;
  hidden_b.x = 99;
  EXPECT_TRUE(same_pointer(hidden_a, hidden_b));
  EXPECT_FALSE(same_pointer(a, hidden_a));
}

}  // namespace
}  // namespace platform
