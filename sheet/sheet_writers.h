// The two forms of a sheet: SVG text and a PNG picture, each made whole in memory so that the
// program saves it in one step, or not at all when drawing it failed.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "g80/bank.h"
#include "g80/colours.h"

namespace vexsheet {

// The sheet's look, shared by both forms.
using g80::Rgb;

// Whether the sheet shows the beam-on lines in their records' colours on a black ground, as the
// hardware draws them (the default), or in black on white paper.
extern bool colour_sheet;

// The colours of the ground, the labels (and, on white paper, the beam-on lines), the dashed
// moves and the cell frames.
struct Look {
  Rgb paper, ink, move_ink, frame_ink;
};
constexpr Look mono_look{{255, 255, 255}, {0, 0, 0}, {144, 144, 144}, {204, 204, 204}};
constexpr Look colour_look{{0, 0, 0}, {255, 255, 255}, {112, 112, 112}, {72, 72, 72}};
const Look& look();  // as colour_sheet says

constexpr Rgb start_ink{32, 160, 32};  // where the pen starts
constexpr Rgb warning_ink{208, 0, 0};  // marks on suspicious records

// A record's 6-bit colour code (its first byte's bits 6..1) is shown as the hardware shows it:
// two bits each of red (code bits 5-4), green (3-2) and blue (1-0), each step a third of full
// intensity (g80::hardware_rgb).
using g80::colour_codes;

// The colours of the beam-on lines of every cell, in code order, each named as the editor's
// palette names the colour that encodes to it (with what the hardware shows instead, where that
// differs), or "code XX" (hexadecimal) for one that no
// editor colour gives.
struct LegendEntry {
  std::uint8_t code;
  std::string name;
};
std::vector<LegendEntry> legend();
constexpr char legend_start[] = "colours: ";
// The title line: the title alone, or on a colour sheet the title, two spaces and the legend
// ("colours: yellow, light red").
std::string title_line(const std::string& title);

constexpr int dash_on = 4, dash_off = 3;  // pixels of a dashed move
constexpr int mark_radius = 5;

// libpng refused to encode the picture; what() is libpng's own message.
struct PngFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Both draw every cell of `cells` under `title`. Both may throw std::bad_alloc; png_sheet also
// throws PngFailure. svg_sheet also stores every shape of `bank`, when the sheet is of one.
std::string svg_sheet(const std::string& title, const g80::Bank* bank);
std::vector<std::uint8_t> png_sheet(const std::string& title);

}  // namespace vexsheet
