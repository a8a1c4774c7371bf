// The mousey functions: registers in, interrupt 0x33, answer out.
#include "mousey/mousey.h"

namespace mousey {

// Each function loads these shared input registers, raises interrupt 0x33 through call(), and
// takes its answer from outreg before another call can replace it. Nothing is cleared in between,
// so a function must load each register its service reads; otherwise the driver gets what an
// earlier call left in BX, CX, DX or ES.
platform::Registers inreg{}, outreg{};
platform::SegmentRegisters segregs{};

namespace {

constexpr int mouse_interrupt = 0x33;

// Keeps the 16 bits and reads them as signed: 0xFFFF becomes -1, which is how mReset's `exists`
// gets that value.
std::int16_t as_signed(std::uint16_t value) { return static_cast<std::int16_t>(value); }

void call(std::uint16_t service) {
  inreg.ax = service;
  platform::int86x(mouse_interrupt, &inreg, &outreg, &segregs);
}

// CX and DX go in first because the one-argument form raises the interrupt at once. BX and ES stay
// the caller's business.
void call(std::uint16_t service, std::uint16_t cx, std::uint16_t dx) {
  inreg.cx = cx;
  inreg.dx = dx;
  call(service);
}

// These services answer with the button state in AX and the count in BX, while mPos finds the
// state in BX. The caller passes its own record, so presses and releases do not overwrite each
// other.
locRec* button_log(locRec& answer, std::uint16_t service, std::int16_t button) {
  inreg.bx = static_cast<std::uint16_t>(button);
  call(service);
  answer.buttonStatus = as_signed(outreg.ax);
  answer.opCount = as_signed(outreg.bx);
  answer.column = as_signed(outreg.cx);
  answer.row = as_signed(outreg.dx);
  return &answer;
}

}  // namespace

resetRec* mReset() {
  static resetRec answer{};
  call(0);
  answer.exists = as_signed(outreg.ax);
  answer.nButtons = as_signed(outreg.bx);
  return &answer;
}

void mShow() { call(1); }
void mHide() { call(2); }

// opCount is not assigned here, so it keeps the zero of the static record's initialisation.
locRec* mPos() {
  static locRec answer{};
  call(3);
  answer.buttonStatus = as_signed(outreg.bx);
  answer.column = as_signed(outreg.cx);
  answer.row = as_signed(outreg.dx);
  return &answer;
}

void mMoveto(std::int16_t newCol, std::int16_t newRow) {
  call(4, static_cast<std::uint16_t>(newCol), static_cast<std::uint16_t>(newRow));
}

locRec* mPressed(std::int16_t button) {
  static locRec answer{};
  return button_log(answer, 5, button);
}

locRec* mReleased(std::int16_t button) {
  static locRec answer{};
  return button_log(answer, 6, button);
}

void mColRange(std::int16_t hmin, std::int16_t hmax) {
  call(7, static_cast<std::uint16_t>(hmin), static_cast<std::uint16_t>(hmax));
}

void mRowRange(std::int16_t vmin, std::int16_t vmax) {
  call(8, static_cast<std::uint16_t>(vmin), static_cast<std::uint16_t>(vmax));
}

void mGraphCursor(std::int16_t hHot, std::int16_t vHot, std::uint16_t maskSeg,
                  std::uint16_t maskOfs) {
  // BX and ES must be loaded before call(), which raises the interrupt. The masks' address travels
  // as ES:DX and the vertical hot spot in CX.
  inreg.bx = static_cast<std::uint16_t>(hHot);
  segregs.es = maskSeg;
  call(9, static_cast<std::uint16_t>(vHot), maskOfs);
}

void mTextCursor(std::int16_t curstype, std::uint16_t arg1, std::uint16_t arg2) {
  inreg.bx = static_cast<std::uint16_t>(curstype);
  call(10, arg1, arg2);
}

moveRec* mMotion() {
  static moveRec answer{};
  call(11);
  answer.hCount = as_signed(outreg.cx);
  answer.vCount = as_signed(outreg.dx);
  return &answer;
}

void mInstTask(std::uint16_t mask, std::uint16_t taskSeg, std::uint16_t taskOfs) {
  // The same ES that mGraphCursor loads, so neither function can rely on an earlier value.
  segregs.es = taskSeg;
  call(12, mask, taskOfs);
}

void mLpenOn() { call(13); }
void mLpenOff() { call(14); }

void mRatio(std::int16_t horiz, std::int16_t vert) {
  call(15, static_cast<std::uint16_t>(horiz), static_cast<std::uint16_t>(vert));
}

}  // namespace mousey
