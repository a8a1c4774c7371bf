// vexpack, the bank packer: every shape of a shape bank that has a vector, as the records the
// editor's ROM export writes, back to back in one ROM image, with a table of where each begins.
// With --into it puts a bank's shapes back into the ROM image they were ripped from instead.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "g80/bank.h"
#include "romtools/rom_map.h"

namespace vexpack {

using g80::shape_count;

// The command line: the names given and the ROM address of the image's first byte.
extern const char* bank_name;
extern const char* image_name;
extern const char* table_name;  // null: the table goes to standard output
extern std::uint16_t base;
extern const char* into_name;  // --into: the image the shapes go back into; null without it
extern const char* map_name;   // --map: the shape map read
// The map written for the image: --out-map; MAP itself when the image is written over IMAGE;
// otherwise the image's name with its extension made .map.
extern std::string new_map_name;
extern int fill_byte;  // --fill: the byte the rest of a changed shape's room gets; -1: none
extern bool dry_run;   // --dry-run: the report, and nothing written

// --free FROM-TO: where the shapes that are not in the map may go, both ends included.
using romtools::FreeRange;
extern std::vector<FreeRange> free_ranges;

// The bank read, fresh from its start before the file was read over it.
extern g80::Bank bank;

// The packed image and the table of the shapes in it, in shape order.
extern std::vector<std::uint8_t> image;
extern int packed_count;
extern std::int16_t packed_shape[shape_count];   // the bank's number of each packed shape
extern std::uint16_t packed_start[shape_count];  // its ROM address: base plus its image offset
extern std::int16_t packed_records[shape_count];

// The warnings of the vectors of shape `s` of the bank whose length wraps, but for those whose
// record is `kept` (by record, when given): its bytes are the image's, not a wrapped length.
void warn_wraps(int s, const std::vector<bool>& kept = {});

// --into: the image with the bank's changed and new shapes put in, the table of every mapped
// and placed shape, the new map's text and the report of what changed (a line for each changed
// or placed shape, then the sums, without a line end). False after a message when it cannot be
// done.
bool pack_into(std::string& new_map, std::string& report);

// The whole run; returns the exit status.
int run(int argc, char** argv);

}  // namespace vexpack
