// The opening of a console program's input, written once: the whole named file read through the
// file layer (files/whole_file.h; FIFOs and devices read as streams), or the program's failure
// message when it cannot be.
#pragma once
#include <cstddef>

#include "cli/console_program.h"
#include "files/whole_file.h"

namespace cli {

// Reads the whole of `name` into `file`, at most `limit` bytes. False after "PROGRAM: NAME:
// reason" when it cannot be opened or read. A file longer than `limit` is refused with the
// message `too_long` formats, given the name and then the limit (a std::size_t, which it may
// leave unsaid); without `too_long` it is read to its first `limit` bytes, `file.longer` set,
// for the caller to judge.
bool read_input(const Program& program, const char* name, std::size_t limit, files::WholeFile& file,
                const char* too_long = nullptr);

}  // namespace cli
