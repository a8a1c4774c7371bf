// vexpack, the bank packer: every shape of a shape bank that has a vector, as the records the
// editor's ROM export writes, back to back in one ROM image, with a table of where each begins.
#pragma once
#include <cstdint>

#include "g80/bank.h"

namespace vexpack {

using g80::shape_count;

// The command line: the names given and the ROM address of the image's first byte.
extern const char* bank_name;
extern const char* image_name;
extern const char* table_name;  // null: the table goes to standard output
extern std::uint16_t base;

// The bank read, fresh from its start before the file was read over it.
extern g80::Bank bank;

// The packed image and the table of the shapes in it, in shape order.
constexpr int image_capacity = shape_count * (g80::max_points - 1) * 4;
extern std::uint8_t image[image_capacity];
extern int image_size;
extern int packed_count;
extern std::int16_t packed_shape[shape_count];   // the bank's number of each packed shape
extern std::uint16_t packed_start[shape_count];  // its ROM address: base plus its image offset
extern std::int16_t packed_records[shape_count];

// The whole run; returns the exit status.
int run(int argc, char** argv);

}  // namespace vexpack
