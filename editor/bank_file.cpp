// Reading a named shape bank for the console tools.
#include "bank_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "globals.h"
#include "shape_bank.h"
#include "store.h"

namespace vexdraw {

std::string read_fresh_bank(const char* name) {
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return std::string("cannot open ") + name + ": " + std::strerror(errno);
  reset_globals();
  clear_all();
  const BankRead result = read_bank(file);
  const int error = errno;
  std::fclose(file);
  switch (result) {
    case BankRead::loaded:
      return {};
    case BankRead::read_error:
      return std::string("error reading ") + name + ": " + std::strerror(error);
    case BankRead::out_of_range:
      break;
  }
  return std::string(name) +
         " is refused as the editor refuses it: a count outside 0..100 or a colour outside 0..15";
}

}  // namespace vexdraw
