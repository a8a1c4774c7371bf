// mousey: the pointer library of the graphical programs, one function per service of the mouse
// driver behind software interrupt 0x33. Each function loads the service number and its
// arguments into the shared register record `inreg`, raises the interrupt, and, for the services
// that answer, copies `outreg` into a static record of its own and returns a pointer to it; the
// next call of the same function overwrites that record, calls of other functions do not.
// Registers a function does not set keep what the previous call left in them.
#pragma once
#include <cstdint>

#include "platform/mouse_driver.h"

namespace mousey {

struct resetRec {
  std::int16_t exists;  // -1 when a driver and a mouse answer, else 0
  std::int16_t nButtons;
};

struct locRec {
  std::int16_t buttonStatus;  // bit 0 left, bit 1 right
  std::int16_t opCount;       // presses or releases of the button asked for
  std::int16_t column, row;
};

struct moveRec {
  std::int16_t hCount, vCount;
};

extern platform::Registers inreg, outreg;
extern platform::SegmentRegisters segregs;  // ES for the two services that take an address

resetRec* mReset();
void mShow();
void mHide();
locRec* mPos();
void mMoveto(std::int16_t newCol, std::int16_t newRow);
locRec* mPressed(std::int16_t button);
locRec* mReleased(std::int16_t button);
void mColRange(std::int16_t hmin, std::int16_t hmax);
void mRowRange(std::int16_t vmin, std::int16_t vmax);
void mGraphCursor(std::int16_t hHot, std::int16_t vHot, std::uint16_t maskSeg,
                  std::uint16_t maskOfs);
void mTextCursor(std::int16_t curstype, std::uint16_t arg1, std::uint16_t arg2);
moveRec* mMotion();
void mInstTask(std::uint16_t mask, std::uint16_t taskSeg, std::uint16_t taskOfs);
void mLpenOn();
void mLpenOff();
void mRatio(std::int16_t horiz, std::int16_t vert);

// Graphics pointer shapes: 16 words of screen mask, then 16 words of pointer mask, one word per
// row from the top, the most significant bit the leftmost pixel. Installed with the hot spot
// (hsx1, hsy1); pass them as platform::far_address(cursor, sizeof cursor).
extern const std::uint16_t cursor[32];   // crosshair, drawn by inverting the screen
extern const std::uint16_t cursor1[32];  // pencil, its tip at the lower left
constexpr std::uint16_t hsx1 = 1;
constexpr std::uint16_t hsy1 = 14;

}  // namespace mousey
