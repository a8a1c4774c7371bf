// vexpack, the bank packer: every shape of a shape bank that has a vector, as the records the
// editor's ROM export writes, back to back in one ROM image, with a table of where each begins.
// With --into it puts a bank's shapes back into the ROM image they were ripped from instead.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "g80/animation.h"
#include "g80/bank.h"
#include "romtools/rom_map.h"

namespace vexpack {

using g80::shape_count;

// The command line: the names given, the ROM address of the image's first byte and what
// --into is told.
struct Options {
  const char* bank_name = nullptr;
  const char* image_name = nullptr;
  const char* table_name = nullptr;  // null: the table goes to standard output
  std::uint16_t base = 0;
  const char* into_name = nullptr;  // --into: the image the shapes go back into; null without it
  const char* map_name = nullptr;   // --map: the shape map read
  // The map written for the image: --out-map; MAP itself when the image is written over IMAGE;
  // otherwise the image's name with its extension made .map.
  std::string new_map_name;
  int fill_byte = -1;    // --fill: the byte the rest of a changed shape's room gets; -1: none
  bool dry_run = false;  // --dry-run: the report, and nothing written
  // --free FROM-TO: where the shapes that are not in the map may go, both ends included.
  std::vector<romtools::FreeRange> free_ranges;
};

// One run: what the command line asked, the bank read, and the packed image with the table of
// the shapes in it, in shape order.
struct Job {
  Options options;
  g80::Bank bank;              // fresh from its start before the file was read over it
  g80::Animations animations;  // read from the bank's animation file, when it has one
  std::vector<std::uint8_t> image;
  int packed_count = 0;
  std::int16_t packed_shape[shape_count] = {};   // the bank's number of each packed shape
  std::uint16_t packed_start[shape_count] = {};  // its ROM address: base plus its image offset
  std::int16_t packed_records[shape_count] = {};
};

// The warnings of the vectors of shape `s` of the job's bank whose length wraps, but for those
// whose record is `kept` (by record, when given): its bytes are the image's, not a wrapped
// length.
void warn_wraps(const Job& job, int s, const std::vector<bool>& kept = {});

// --into: the job's image with the bank's changed and new shapes put in, the table of every
// mapped and placed shape, the new map's text and the report of what changed (a line for each
// changed or placed shape, then the sums, without a line end). False after a message when it
// cannot be done.
bool pack_into(Job& job, std::string& new_map, std::string& report);

// The whole run; returns the exit status.
int run(int argc, char** argv);

}  // namespace vexpack
