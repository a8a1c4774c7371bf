// The project's example stroke font: digits, the signs : ; < = > ? @ and capital letters,
// drawn for vex on a grid of x 0..6 and y 0..8 (y up, baseline 0).
#pragma once
#include <cstdint>
#include <vector>

namespace example_font {

// The bytes of the font file examples/vexfont.chr.
std::vector<std::uint8_t> font_file();

}  // namespace example_font
