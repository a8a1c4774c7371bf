// The named output file of a conversion, written so that it is never left half-written: the
// shapes go to a temporary file beside it, which replaces it only when every write and the
// close have succeeded. A failed or abandoned conversion leaves any earlier file of that name
// as it was. Names that are not regular files (a device such as /dev/null, a pipe) are written
// directly, since they cannot be replaced.
#pragma once
#include <cstdio>

namespace vexfont {

// Opens the output for binary writing; null when the file cannot be written.
std::FILE* open_output(const char* name);

// Closes the output and puts it in place; false when a write, the close or the rename failed
// (a temporary file is then removed).
bool commit_output();

// Closes the output without putting it in place, removing its temporary file.
void abandon_output();

}  // namespace vexfont
