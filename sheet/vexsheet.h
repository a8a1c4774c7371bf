// vexsheet, the picture sheet: every shape of a shape bank, or every shape found in a ROM image,
// drawn as the hardware chains its records, in a labelled grid written as SVG or PNG.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/whole_file.h"
#include "g80/bank.h"

namespace vexsheet {

// The command line.
extern const char* input_name;
extern const char* output_name;
extern std::vector<std::size_t> given_starts;  // --at: the ROM addresses to draw, in order

// A ROM image fills at most the 16-bit address space; a longer input is refused.
constexpr std::size_t most_image_bytes = 0x10000;
// The input as read, once: up to one byte past the longest shape bank.
extern files::WholeFile input;
// The input read as a shape bank, fresh from its start before the input was read over it.
extern g80::Bank bank;

// The whole run; returns the exit status.
int run(int argc, char** argv);

}  // namespace vexsheet
