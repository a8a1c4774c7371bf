// The save over a file of another kind: no save replaces one kind of file with another unasked.
// Given the name of a file the bank document knows to hold something else (bank_document.h), a
// save first asks on the console, for example "bank.g80 is the loaded bank: replace it with the
// shape's ROM bytes? (y/n)".
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "editor/bank_document.h"
#include "files/save.h"

namespace vexdraw {

// Writes `bytes`, which are `what`, to `name` and notes in the bank document what the save left
// there. First, when the file holds another kind, the question "NAME is the loaded bank: replace
// it with the shape's ROM bytes? (y/n)", "NAME did not load as a bank: replace it with the bank?
// (y/n)" or "NAME holds the shape's ROM bytes: replace it with the bank? (y/n)" (y: the save;
// n or Escape: empty, and nothing saved).
std::optional<files::SaveResult> save_asking(const char* name, Writes what,
                                             std::span<const std::uint8_t> bytes);

}  // namespace vexdraw
