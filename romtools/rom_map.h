// The shape map that vexrip writes beside the bank it makes of a ROM image and that vexpack
// --into reads to put edited shapes back, and writes anew for the image it makes: for each
// shape its number in the bank, its address in the image, its room there (the records the
// original image gave it), the bytes the image holds there now and the points the last round
// ended with; then the ranges of the image that shapes may fill. A text file of lines:
//
//     vex shape map 2
//     shape 3 at 01F0 room 4: 7F0BFF03 7F0BFF00 FF0B0002
//     points 3: 224,232,0 224,222,15 234,222,15 234,212,15
//     free 0200-02FF
//
// the first line as shown; then one line per shape, the number in decimal (0..77), the address
// in four hexadecimal digits, the room in decimal (at least the records, at most 99) and each
// record as eight hexadecimal digits (at most 99 records). A points line names a shape of an
// earlier line and gives its points, one more than its records, each x,y,colour in decimal; a
// shape without one takes the points vexrip makes of its records. The free lines (four
// hexadecimal digits each, both ends included) follow the shapes; they overlap no shape's room
// and no other free range. vexrip lists there the padding it found (runs of records 00000000
// or FFFFFFFF where a shape would start); vexpack --into what is left of them. A map of the first
// version, "vex shape map 1", has shape lines without a room ("shape 3 at 01F0: ...": the room is
// its records) and nothing else. Empty lines and lines starting with '#' are ignored; a CR before a
// line end is taken.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "g80/bank.h"
#include "g80/record.h"

namespace romtools {

constexpr char map_heading[] = "vex shape map 2";
constexpr char first_map_heading[] = "vex shape map 1";

using MapPoint = std::array<std::int16_t, 3>;  // x, y and colour

struct MappedShape {
  int shape;                          // in the bank
  std::uint32_t address;              // of its first record in the image
  std::vector<g80::Record> records;   // the bytes the image holds there
  int room = 0;                       // records the original image gave it: records or more
  std::vector<MapPoint> points = {};  // the last round's points, records + 1; empty: unknown

  std::uint32_t end() const { return address + g80::record_size * records.size(); }
  std::uint32_t room_end() const {
    return address + g80::record_size * static_cast<std::uint32_t>(room);
  }
};

// A range of the image that shapes may fill, both ends included.
struct FreeRange {
  std::uint32_t from, to;
};

// The map's line of shape `s` of `bank`, made of `records` found at `address`: its room those
// records, its points those of the bank's shape.
MappedShape mapped_shape(int s, std::uint32_t address, std::vector<g80::Record> records,
                         const g80::Bank& bank);

// The map's text, shapes in the order given, then the free ranges.
std::string map_text(std::span<const MappedShape> shapes, std::span<const FreeRange> free = {});

// Reads a map's text, of either version. Empty when it is one, with `shapes` filled in order of
// their lines and `free` with the free ranges; otherwise why not, "line N: reason" (or "it does
// not start with ..."), every byte of the map it shows escaped.
std::string read_map(std::span<const std::uint8_t> text, std::vector<MappedShape>& shapes,
                     std::vector<FreeRange>& free);

// The name of the map that goes beside the bank `bank_file` when none is named: its `.g80`
// replaced by `.map`, or `.map` added to any other name.
std::string map_name_beside(std::string_view bank_file);

}  // namespace romtools
