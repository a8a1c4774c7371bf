// The shape map that vexrip writes beside the bank it makes of a ROM image and that vexpack
// --into reads to put edited shapes back: for each ripped shape its number in the bank, its
// address in the image and its original bytes. A text file of lines:
//
//     vex shape map 1
//     shape 3 at 01F0: 7F0BFF03 7F0BFF00 FF0B0002
//     free 0200-02FF
//
// the first line as shown; then one line per shape, the number in decimal (0..77), the address
// in four hexadecimal digits, and each record as eight hexadecimal digits (at most 99 records);
// then one line per range of padding that vexrip found, its first and last address.
// Empty lines and lines starting with '#' are ignored; a CR before a line end is taken.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "g80/record.h"

namespace romtools {

constexpr char map_heading[] = "vex shape map 1";

struct MappedShape {
  int shape;              // in the bank
  std::uint32_t address;  // of its first record in the image
  std::vector<g80::Record> records;

  std::uint32_t end() const { return address + g80::record_size * records.size(); }
};

// Bytes of the image that hold no shape, from and to inclusive.
struct MappedFree {
  std::uint32_t from, to;
};

// The map's text, shapes and then free ranges in the order given.
std::string map_text(std::span<const MappedShape> shapes, std::span<const MappedFree> free = {});

// Reads a map's text. Empty when it is one, with `shapes` filled in order of their lines (and
// `free`, when given, with the free ranges); otherwise why not, "line N: reason" (or "it does
// not start with 'vex shape map 1'").
std::string read_map(std::span<const std::uint8_t> text, std::vector<MappedShape>& shapes,
                     std::vector<MappedFree>* free = nullptr);

}  // namespace romtools
