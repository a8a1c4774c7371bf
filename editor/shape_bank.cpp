// Writing and reading the store's 78-shape bank as a shape file.
#include "editor/shape_bank.h"

#include "editor/globals.h"

namespace vexdraw {

std::string bank_text() { return g80::bank_text(bank); }

BankRead read_bank(std::span<const std::uint8_t> file) { return g80::read_bank(file, bank); }

}  // namespace vexdraw
