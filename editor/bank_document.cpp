// The bank document's file and changed state: the names of the files of known kinds, and a copy
// of the bank and its animations as last loaded or saved to compare them with. Its undo history is
// history.cpp.
#include "editor/bank_document.h"

#include "editor/bank_map.h"
#include "editor/globals.h"
#include "files/same_file.h"
#include "g80/animation_file.h"

namespace vexdraw {

namespace {

struct Document {
  std::string bank_file;                 // the bank's own file
  std::string not_a_bank;                // loaded last, and not a bank
  std::string rom_bytes;                 // the shape's ROM bytes were exported to it last
  g80::Bank unchanged;                   // the bank as last loaded or saved
  bool unsaved = false;                  // the copy is of a file that holds the bank no more
  g80::Animations animations;            // the bank's animations as they are now
  g80::Animations unchanged_animations;  // as last loaded or saved
  bool animations_unsaved = false;       // their write after the bank's failed
};

Document& document() {
  static Document state;
  return state;
}

void mark_bank_unchanged() {
  document().unchanged = bank;
  document().unsaved = false;
}

void mark_animations_unchanged() {
  document().unchanged_animations = document().animations;
  document().animations_unsaved = false;
}

bool is(const char* name, const std::string& known_name) {
  return !known_name.empty() && files::same_file(name, known_name.c_str());
}

}  // namespace

void open_document() {
  document() = Document{};
  mark_bank_unchanged();
  forget_bank_map();
}

std::string note_bank_loaded(const char* name) {
  g80::AnimationRead read = g80::load_animations(name, files::Kinds::plain_only);
  document().animations = std::move(read.animations);
  mark_bank_unchanged();
  mark_animations_unchanged();
  document().bank_file = name;
  document().not_a_bank.clear();
  std::string report = read_bank_map(name);
  for (const std::string& line : read.messages) report += (report.empty() ? "" : "\n") + line;
  return report;
}

void note_not_a_bank(const char* name) {
  // Kept out of the names a save goes to, and the bank is still compared with the last real load
  // or save: a ROM image taken for a bank must not be replaced by one.
  document().bank_file.clear();
  document().not_a_bank = name;
  document().animations = {};
  forget_bank_map();
}

g80::Animations& animations() { return document().animations; }

void note_animations_save(const files::SaveResult& result) {
  if (result.saved())
    mark_animations_unchanged();
  else
    document().animations_unsaved = true;
}

const std::string& bank_name() { return document().bank_file; }

const std::string& not_a_bank_name() { return document().not_a_bank; }

Holds what_file_holds(const char* name) {
  if (is(name, document().bank_file)) return Holds::bank;
  if (is(name, document().not_a_bank)) return Holds::not_a_bank;
  if (is(name, document().rom_bytes)) return Holds::rom_bytes;
  return Holds::unknown;
}

void note_save(const char* name, Holds held, Writes what, const files::SaveResult& result) {
  if (result.outcome == files::SaveResult::Outcome::not_opened) return;
  Document& known = document();
  const bool saved = result.saved();
  if (what == Writes::rom_bytes && held == Holds::bank) {
    known.unsaved = true;
    if (saved) known.bank_file.clear();
  }
  if (!saved) return;
  if (held == Holds::not_a_bank) known.not_a_bank.clear();
  if (what == Writes::rom_bytes) {
    known.rom_bytes = name;
  } else {
    if (held == Holds::rom_bytes) known.rom_bytes.clear();
    mark_bank_unchanged();
    known.bank_file = name;
  }
}

bool bank_changed() {
  const Document& known = document();
  return known.unsaved || bank != known.unchanged || known.animations_unsaved ||
         known.animations != known.unchanged_animations;
}

}  // namespace vexdraw
