// Records back into points: a shape's G-80 records made into the points of a bank's shape, each
// point chosen so that the editor's encoder, at that point's own position, gives back the
// record's length and angle bytes, the one nearest the pen of the drawing rule among the
// whole-pixel steps that do. Where no step does (a short vector has few whole-pixel directions),
// the point is the one whose record the drawing rule draws nearest to the record's own drawn
// step, never one whose length wraps unless the record's length byte is 0. Exact steps are
// looked for under 256 pixels long, the others under 256 pixels on each axis. The shape starts at
// the bank's start point unless a start that keeps its points above 0 makes more of it exact (the
// encoder works on the points' magnitudes, so a shape that crosses an axis encodes otherwise). The
// colour is the editor colour whose CLUT value the record carries, or the nearest one.
#pragma once
#include <cstdint>
#include <span>

#include "g80/bank.h"
#include "g80/record.h"

namespace g80 {

// The longest run of records that one shape of a bank can hold: one per point after the first.
constexpr int most_ripped_records = max_points - 1;

// What became of one record.
struct RippedRecord {
  bool exact;               // the encoding of its point gives back all four bytes
  bool step_inexact;        // no whole-pixel step gives back its length and angle bytes
  bool colour_changed;      // its colour code and beam have no editor colour that encodes to them
  bool not_vector;          // angle high byte 4 or more: the pen stays, the point repeats the last
  bool end_changed;         // its end flag is not where the encoder puts one (on the last record)
  int angle_difference;     // of the re-encoded record from the record, round the circle
  int length_difference;    // of the length bytes
  double drawn_difference;  // of the steps the drawing rule draws for the two, in pixels
};

struct RippedShape {
  int count = 0;                                   // points: records plus the start point
  std::int16_t points[max_points][3] = {};         // x, y and colour of each point
  RippedRecord records[most_ripped_records] = {};  // record k made point k + 1
  int not_exact = 0;
  int largest_angle_difference = 0;
  int largest_length_difference = 0;
  double largest_drawn_difference = 0;

  // The ripped points as shape `s` of `bank` (the points after them cleared).
  void place(Bank& bank, int s) const;
};

// The points of the shape whose records are `records` (at most most_ripped_records): from the
// bank's start point where no record loses by it, otherwise from a start that keeps every point
// above 0, with the same steps every record would take far from the axes.
RippedShape rip_shape(std::span<const Record> records);

// The points of the same records from (x, y), wherever that lies.
RippedShape rip_shape_from(std::span<const Record> records, std::int16_t x, std::int16_t y);

// The editor colour a record's first byte asks for: the one whose CLUT value it carries when
// its beam is on, colour 0 when it is off; a code outside CLUT with the beam on takes the nearest
// colour that is not 0 (code 0 too). `changed` says whether that was not exact.
int ripped_colour(std::uint8_t flags, bool& changed);

}  // namespace g80
