// A shape bank read from a named file through the file layer: the editor's F1 loads one over
// its store; the console tools take one into a fresh bank, with a message when they cannot.
#pragma once
#include <cstddef>
#include <string>

#include "files/whole_file.h"
#include "g80/bank.h"
#include "g80/bank_text.h"

namespace g80 {

// Larger than any bank the editor or vexfont writes (about 200 KB at most) by far; a longer file
// is refused rather than read without end.
constexpr std::size_t most_bank_bytes = 1 << 20;

enum class BankLoad { loaded, out_of_range, not_opened, read_failed, too_large };

struct BankFile {
  BankLoad result;
  int error;               // the system's error number when not opened or not read
  BankStop stop{};         // when loaded: the line where reading stopped at something not a number
  bool bank_text = false;  // when loaded: the file can be a shape bank (holds_bank_text)
};

// Reads the named bank over `bank`, which changes only when the result is `loaded`.
BankFile load_bank_file(const char* name, files::Kinds kinds, Bank& bank);

// Makes `bank` fresh and reads the named bank over it. Empty when the bank was loaded to the
// end of its file; otherwise why not, as a message naming the file: "NAME: reason" when it
// cannot be opened or read, and a refusal when it holds something that is not a number.
std::string read_fresh_bank(const char* name, Bank& bank);
// The same for a file already read (read with the limit most_bank_bytes), so that an input that
// can be read only once (a FIFO, a pipe) is not opened again.
std::string read_fresh_bank(const files::WholeFile& file, const char* name, Bank& bank);

}  // namespace g80
