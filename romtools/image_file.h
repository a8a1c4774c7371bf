// A ROM image read whole, as vexrip and vexpack --into take one: at most the 65536 bytes of the
// hardware's address space, or the program's refusal.
#pragma once
#include <cstddef>

#include "cli/console_program.h"
#include "files/whole_file.h"

namespace romtools {

constexpr std::size_t most_image_bytes = 65536;

// False after the message (the file not read, or longer than a ROM address space).
bool read_image_file(const cli::Program& program, const char* name, files::WholeFile& image);

}  // namespace romtools
