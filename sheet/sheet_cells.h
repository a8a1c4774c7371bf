// The cells of a sheet: each shape of a bank or of a ROM image as the hardware chains its
// records, with its label, its record count and the records that look wrong.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "g80/bank.h"

namespace vexsheet {

// One record's step of the pen, in screen pixels (y downward): a line when the beam is on,
// otherwise a move.
struct Step {
  int x0, y0, x1, y1;
  bool beam;
  std::uint8_t colour = 0;  // the record's 6-bit colour code, bits 6..1 of its first byte
};

struct Point {
  int x, y;
};

struct Cell {
  std::string label;                               // "shape 17" or "0x002C"
  int records = 0;                                 // records of the shape, skipped ones included
  Point start{};                                   // where the pen starts
  std::vector<Step> steps;                         // one per record that moves the pen
  std::vector<Point> marks;                        // pen positions at the suspicious records
  int min_x = 0, min_y = 0, max_x = 0, max_y = 0;  // every pen position, the start included
};

extern std::vector<Cell> cells;

// A sheet holds at most most_cells cells, and its cells together at most most_records records:
// a ROM image's walks overlap when a skipped record's end flag is ignored or --at repeats
// addresses, and without the second bound 4096 walks of 16384 records each would be drawn.
constexpr std::size_t most_cells = 4096;
constexpr std::size_t most_records = 65536;

// One cell per shape of `bank` that has a vector, from its point 0 through the records its ROM
// export writes. A vector of 255 pixels or more, whose length wraps, is marked.
void bank_cells(const g80::Bank& bank);

// One cell per start in `image`, the first byte lying at address 0: each walked from its start
// until a record with the end flag or the end of the image. A record with an angle high byte of
// 4 or more (skipped: not a vector) and a length byte of 0 (a wrapped length) are marked. Only
// the first starts that fit in most_cells and most_records get a cell; returns how many of the
// starts are left out.
std::size_t rom_cells(std::span<const std::uint8_t> image, std::span<const std::size_t> starts);

// Where shapes begin: address 0, then the address after each record with the end flag, as
// vexprobe lists them, without the address just past the end of the image.
std::vector<std::size_t> shape_starts(std::span<const std::uint8_t> image);

}  // namespace vexsheet
