// The table of a shape's records that the window programs show over the screen: one text row
// per record with its index, its four bytes in hexadecimal, its length and angle, the name of its
// colour, whether the beam is on, and a warning where the record needs one. The programs decide
// which records and which warnings; the layout of a row is here once for both.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "g80/record.h"

namespace g80 {

// The warnings of a row.
constexpr std::string_view coincide_warning = "points coincide";
constexpr std::string_view move_ends_warning = "ends on a move";
constexpr std::string_view not_a_vector_warning = "not a vector";
// "wraps: 300 px": a vector of `pixels` (more than longest_vector) whose length byte wraps.
std::string wrap_warning(int pixels);

// The column heads above the rows, aligned with them.
constexpr std::string_view record_table_heads = "rec bytes       len  ang colour        beam";

// The name of the editor colour whose CLUT value has the colour bits 6..1 of `flags`, or
// "code NN" (the 6-bit code in hexadecimal) for a code that no editor colour writes.
std::string record_colour_name(std::uint8_t flags);

// One row: "  3 7F 0B FF 03  11 1023 white         on  WARNINGS" (without trailing spaces).
std::string record_row(int index, const Record& record, std::string_view warning = {});

}  // namespace g80
