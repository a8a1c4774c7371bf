// The named output file of a conversion, written so that it is never left half-written: it is
// opened (checked and prepared by the file layer) before the conversion, the shapes are collected
// in memory, and the file is saved by the file layer's rule at the end. A failed or abandoned
// conversion leaves any earlier file of that name as it was. A device such as /dev/null or a
// FIFO is written through.
#pragma once
#include <cstdio>

#include "files/save.h"

namespace vexfont {

// Prepares the output and returns the stream the shapes are written to; null when the file
// cannot be written (errno tells why).
std::FILE* open_output(const char* name);

// Saves what was written to the stream: the file layer's result, which says what is left of the
// file when it could not be saved.
files::SaveResult commit_output();

// Drops the output without saving it.
void abandon_output();

}  // namespace vexfont
