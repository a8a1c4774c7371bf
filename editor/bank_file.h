// A shape bank read from a named file: the editor's F1 loads one over what the store holds; the
// console tools take one into a store fresh from its start.
#pragma once
#include <cstddef>
#include <string>

#include "files/whole_file.h"

namespace vexdraw {

// Larger than any bank the editor or vexfont writes (about 200 KB at most) by far; a longer file
// is refused rather than read without end.
constexpr std::size_t most_bank_bytes = 1 << 20;

enum class BankLoad { loaded, out_of_range, not_opened, read_failed, too_large };

struct BankFile {
  BankLoad result;
  int error;  // the system's error number when not opened or not read
};

// Reads the named bank over the store; the store changes only when the result is `loaded`.
BankFile load_bank_file(const char* name, files::Kinds kinds);

// Empty when the bank was loaded into a fresh store; otherwise why not, as a message naming the
// file.
std::string read_fresh_bank(const char* name);
// The same for a file already read (read with the limit most_bank_bytes), so that an input that
// can be read only once (a FIFO, a pipe) is not opened again.
std::string read_fresh_bank(const files::WholeFile& file, const char* name);

}  // namespace vexdraw
