// An emulated PC mouse driver behind software interrupt 0x33: services 0..15 with the
// show/hide counter, the column and row ranges, press and release counts, motion counters and a
// graphics pointer drawn from AND/XOR masks at a hot spot. The pointer is composed over the
// presented screen only, never written into the framebuffer.
#pragma once
#include <cstdint>

namespace platform {

struct Registers {
  std::uint16_t ax, bx, cx, dx, si, di, cflag, flags;
};

struct SegmentRegisters {
  std::uint16_t es, cs, ss, ds;
};

// Raises software interrupt `number`. Only 0x33 (the mouse) answers; without a driver (no
// display) the registers come back as they went in, so service 0 reads AX = 0.
void int86x(int number, const Registers* in, Registers* out, SegmentRegisters* segments);

// What the backend needs to draw the pointer when it presents.
struct PointerView {
  bool visible;
  int x, y;          // reported position
  int hot_x, hot_y;  // hot spot within the 16x16 shape
  std::uint16_t screen_mask[16];
  std::uint16_t cursor_mask[16];
};
PointerView pointer_view();
// Whether two pointer views draw the same picture (an invisible pointer draws nothing): a backend
// compares the pointer with the one it last showed to know whether to present again.
bool same_pointer(const PointerView& a, const PointerView& b);
// Draws the pointer, when it is shown, into a copy of the screen's 640x480 colour indices: each
// pixel under the shape is ANDed with the screen mask and XORed with the pointer mask (all four
// colour bits at once). The framebuffer itself is never touched.
void compose_pointer(std::uint8_t* indices);

// Fed by the backends.
void mouse_driver_set_present(bool present);
void mouse_driver_move_to(int x, int y);  // device position in logical pixels; clamped to ranges
// Bit 0 left, bit 1 right, bit 2 middle; a button going down notes the shift state (shift_state.h).
void mouse_driver_set_buttons(int buttons);

}  // namespace platform
