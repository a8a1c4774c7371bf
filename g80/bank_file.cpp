// Reading a named shape bank through the file layer.
#include "g80/bank_file.h"

#include <cstring>

#include "g80/bank_text.h"

namespace g80 {

namespace {

// Both loaders go through here. The bank is touched only by read_bank, which works on a copy and
// assigns it back on success, so each early return leaves the caller's bank as it was.
BankFile bank_from(const files::WholeFile& file, Bank& bank) {
  switch (file.outcome) {
    case files::WholeFile::Outcome::not_opened:
      return {BankLoad::not_opened, file.error};
    case files::WholeFile::Outcome::read_failed:
      return {BankLoad::read_failed, file.error};
    case files::WholeFile::Outcome::read:
      break;
  }
  // Checked before parsing, because read_bank counts text that ends early as loaded and so could
  // not report a cut-off file.
  if (file.longer) return {BankLoad::too_large, 0};
  BankStop stop;
  const BankRead read = read_bank(file.bytes, bank, &stop);
  return {read == BankRead::loaded ? BankLoad::loaded : BankLoad::out_of_range, 0, stop,
          holds_bank_text(file.bytes)};
}

}  // namespace

BankFile load_bank_file(const char* name, files::Kinds kinds, Bank& bank) {
  return bank_from(files::read_whole(name, most_bank_bytes, kinds), bank);
}

std::string read_fresh_bank(const char* name, Bank& bank) {
  return read_fresh_bank(files::read_whole(name, most_bank_bytes, files::Kinds::any), name, bank);
}

std::string read_fresh_bank(const files::WholeFile& file, const char* name, Bank& bank) {
  // Shapes the file does not supply keep these start points, and a failed load leaves a fresh
  // bank, not the caller's old shapes.
  bank = Bank::fresh();
  const BankFile loaded = bank_from(file, bank);
  switch (loaded.result) {
    case BankLoad::loaded:
      return loaded.stop.line == 0 ? std::string() : stop_message(name, loaded.stop);
    case BankLoad::not_opened:
    case BankLoad::read_failed:
      return std::string(name) + ": " + std::strerror(loaded.error);
    case BankLoad::too_large:
      return std::string(name) + " is longer than " + std::to_string(most_bank_bytes) +
             " bytes, more than any shape bank holds";
    case BankLoad::out_of_range:
      break;
  }
  return std::string(name) +
         " is refused as the editor refuses it: a count outside 0..100 or a colour outside 0..15";
}

}  // namespace g80
