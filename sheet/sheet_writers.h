// The two forms of a sheet: SVG text and a PNG picture, each written into a safe save so that a
// failure leaves the old file as it was.
#pragma once
#include <string>

#include "safe_save.h"

namespace vexsheet {

// The sheet's look, shared by both forms.
struct Rgb {
  unsigned char red, green, blue;
};
constexpr Rgb paper{255, 255, 255};
constexpr Rgb ink{0, 0, 0};             // labels and beam-on lines
constexpr Rgb move_ink{144, 144, 144};  // moves, dashed
constexpr Rgb frame_ink{204, 204, 204};
constexpr Rgb start_ink{32, 160, 32};     // where the pen starts
constexpr Rgb warning_ink{208, 0, 0};     // marks on suspicious records
constexpr int dash_on = 4, dash_off = 3;  // pixels of a dashed move
constexpr int mark_radius = 5;

// Both write every cell of `cells` under `title`; a failed write shows in save.ok.
void write_svg(vexdraw::SaveFile& save, const std::string& title);
void write_png(vexdraw::SaveFile& save, const std::string& title);

}  // namespace vexsheet
