// How the ROM tools end a run: the texts and exit statuses of a normal end and of the failures,
// shared by every tool so that a failure never ends like a normal run.
#pragma once
#include <string_view>

#include "cli/console_program.h"
#include "files/byte_reader.h"
#include "romtools/text_output.h"

namespace romtools {

constexpr std::string_view open_error = "Error opening file... Exiting.\n";

using cli::status_failed;
using cli::status_normal;

// The file `name` could not be opened (the system's error number `error`): the open error
// after what was printed, then "PROGRAM: NAME: reason" on the error stream; status 1.
int end_open_failed(TextOutput& out, const cli::Program& program, const char* name, int error);

// The listing of the file `name` is over. When every read succeeded: the final line end, status
// 0. After a read error: what was listed so far, "PROGRAM: NAME: reason" on the error stream,
// status 1.
int end_listing(TextOutput& out, files::ByteReader& file, const cli::Program& program,
                const char* name);

// Writes out what is left: status 0, or a message on the error stream and status 1 when a
// write failed.
int end_output(TextOutput& out);

}  // namespace romtools
