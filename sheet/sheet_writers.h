// The two forms of a sheet: SVG text and a PNG picture, each made whole in memory so that the
// program saves it in one step, or not at all when drawing it failed.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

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

// libpng refused to encode the picture; what() is libpng's own message.
struct PngFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Both draw every cell of `cells` under `title`. Both may throw std::bad_alloc; png_sheet also
// throws PngFailure.
std::string svg_sheet(const std::string& title);
std::vector<std::uint8_t> png_sheet(const std::string& title);

}  // namespace vexsheet
