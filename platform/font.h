// The platform's 8x8 text font: one byte per pixel row, the most significant bit the leftmost
// pixel. Used by outtextxy and by the console.
#pragma once
#include <array>
#include <cstdint>

namespace platform {

using Glyph = std::array<std::uint8_t, 8>;

// The glyph of a character; characters outside 32..126 have the empty glyph.
const Glyph& glyph(unsigned char character);

}  // namespace platform
