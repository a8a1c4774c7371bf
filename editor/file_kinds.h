// What the files the editor loaded and saved hold, so that no save replaces one kind of file with
// another unasked: the bank's own file (bank_name in shape_file.h), the file loaded last when it
// was not a bank, and the file the shape's ROM bytes were exported to last. Given one of these
// names, a save of another kind first asks on the console, for example "bank.g80 is the loaded
// bank: replace it with the shape's ROM bytes? (y/n)". Names are compared by the file behind
// them (files::same_file), so "./bank.g80" or a link to it counts as the bank's file too.
#pragma once
#include <string>

#include "files/save.h"

namespace vexdraw {

enum class Writes { bank, rom_bytes };  // what a save writes: F2's bank, or e's records

// What a file is known to hold: one of the files above, or unknown (any other name).
enum class Holds { unknown, bank, not_a_bank, rom_bytes };
Holds what_file_holds(const char* name);

// Whether `what` may be written to `name`, which holds `held`: at once when the file is unknown
// or of the same kind, otherwise by the question "NAME is the loaded bank: replace it with the
// shape's ROM bytes? (y/n)", "NAME did not load as a bank: replace it with the bank? (y/n)" or
// "NAME holds the shape's ROM bytes: replace it with the bank? (y/n)" (y: true; n or Escape:
// false).
bool may_replace(const char* name, Holds held, Writes what);

// Notes what a save of `what` to `name` (which held `held`) left there. ROM bytes saved over the
// bank's file leave the bank without one: it counts as unsaved and has no name to be saved to;
// a save that failed once it had begun leaves the bank unsaved as well, since the file may be
// cut. A file written with the bank is the bank's file (save_bank names it) and no other.
void note_save(const char* name, Holds held, Writes what, const files::SaveResult& result);

// A load of `name` that was not a bank (g80::holds_bank_text): remembered until the next load,
// or until a save replaces it.
void note_not_a_bank(const char* name);
void forget_not_a_bank();
// The file loaded last when it was not a bank, for the title; empty otherwise.
const std::string& not_a_bank_name();

void forget_known_files();  // at start-up

}  // namespace vexdraw
