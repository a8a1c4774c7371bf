// The shape file's text form: 78 blocks of a count and the x, y and colour of each point in use,
// one signed decimal per line with CR LF. Writing goes through a SaveFile; reading takes any
// white space between the numbers.
#pragma once
#include <cstdio>

#include "safe_save.h"

namespace vexdraw {

void write_bank(SaveFile& save);

enum class BankRead {
  loaded,        // the store now holds what the file supplied (a short file: the rest as it was)
  out_of_range,  // a count outside 0..100 or a colour outside 0..15: the store is unchanged
  read_error,    // the file could not be read to its end: the store is unchanged
};

// Reads the bank into a copy of the store and takes it over only when every count and colour
// read is in range and no read failed. Once the file ends or holds a non-number, nothing more is
// read.
BankRead read_bank(std::FILE* file);

}  // namespace vexdraw
