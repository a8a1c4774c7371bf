// Reading a named shape bank through the file layer.
#include "bank_file.h"

#include <cstring>

#include "globals.h"
#include "shape_bank.h"
#include "store.h"

namespace vexdraw {

namespace {

// Turns one size-limited read into a bank result, and parses the bytes into the store only after
// the read succeeded within the limit. The editor's load and the tools' fresh load both end here;
// the fresh load resets the globals and the store beforehand and words each failure as a message.
BankFile bank_from(const files::WholeFile& file) {
  switch (file.outcome) {
    case files::WholeFile::Outcome::not_opened:
      return {BankLoad::not_opened, file.error};
    case files::WholeFile::Outcome::read_failed:
      return {BankLoad::read_failed, file.error};
    case files::WholeFile::Outcome::read:
      break;
  }
  // Tested before parsing, so that the first part of an overlong file is not loaded as a bank.
  if (file.longer) return {BankLoad::too_large, 0};
  const BankRead read = read_bank(file.bytes);
  return {read == BankRead::loaded ? BankLoad::loaded : BankLoad::out_of_range, 0};
}

}  // namespace

BankFile load_bank_file(const char* name, files::Kinds kinds) {
  return bank_from(files::read_whole(name, most_bank_bytes, kinds));
}

std::string read_fresh_bank(const char* name) {
  return read_fresh_bank(files::read_whole(name, most_bank_bytes, files::Kinds::any), name);
}

std::string read_fresh_bank(const files::WholeFile& file, const char* name) {
  // Both resets must precede bank_from, which fills the store; they run even when the file could
  // not be read.
  reset_globals();
  clear_all();
  const BankFile bank = bank_from(file);
  switch (bank.result) {
    case BankLoad::loaded:
      return {};
    case BankLoad::not_opened:
      return std::string("cannot open ") + name + ": " + std::strerror(bank.error);
    case BankLoad::read_failed:
      return std::string("error reading ") + name + ": " + std::strerror(bank.error);
    case BankLoad::too_large:
      return std::string(name) + " is longer than " + std::to_string(most_bank_bytes) +
             " bytes, more than any shape bank holds";
    case BankLoad::out_of_range:
      break;
  }
  return std::string(name) +
         " is refused as the editor refuses it: a count outside 0..100 or a colour outside 0..15";
}

}  // namespace vexdraw
