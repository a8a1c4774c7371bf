// The files of known kinds and the question before a save of another kind over one of them.
#include "editor/file_kinds.h"

#include "editor/editor_title.h"
#include "editor/shape_file.h"
#include "files/same_file.h"
#include "platform/question.h"

namespace vexdraw {

namespace {

struct KnownFiles {
  std::string not_a_bank;  // loaded last, and not a bank
  std::string rom_bytes;   // the shape's ROM bytes were exported to it last
};

KnownFiles& known() {
  static KnownFiles files;
  return files;
}

bool is(const char* name, const std::string& known_name) {
  return !known_name.empty() && files::same_file(name, known_name.c_str());
}

// How the question names what the file holds, and what the save would put there instead.
const char* held_text(Holds held) {
  switch (held) {
    case Holds::bank:
      return "is the loaded bank";
    case Holds::not_a_bank:
      return "did not load as a bank";
    case Holds::rom_bytes:
      return "holds the shape's ROM bytes";
    case Holds::unknown:
      break;
  }
  return "";
}

const char* written_text(Writes what) {
  return what == Writes::bank ? "the bank" : "the shape's ROM bytes";
}

bool same_kind(Holds held, Writes what) {
  return held == Holds::unknown || (held == Holds::bank && what == Writes::bank) ||
         (held == Holds::rom_bytes && what == Writes::rom_bytes);
}

}  // namespace

Holds what_file_holds(const char* name) {
  if (is(name, bank_name())) return Holds::bank;
  if (is(name, known().not_a_bank)) return Holds::not_a_bank;
  if (is(name, known().rom_bytes)) return Holds::rom_bytes;
  return Holds::unknown;
}

bool may_replace(const char* name, Holds held, Writes what) {
  return same_kind(held, what) ||
         platform::ask_yes_no(std::string(name) + " " + held_text(held) + ": replace it with " +
                              written_text(what) + "? (y/n)");
}

void note_save(const char* name, Holds held, Writes what, const files::SaveResult& result) {
  if (result.outcome == files::SaveResult::Outcome::not_opened) return;
  const bool saved = result.saved();
  if (what == Writes::rom_bytes && held == Holds::bank) {
    mark_bank_unsaved();
    if (saved) forget_bank_name();
  }
  if (!saved) return;
  if (held == Holds::not_a_bank) known().not_a_bank.clear();
  if (what == Writes::rom_bytes) {
    known().rom_bytes = name;
  } else if (held == Holds::rom_bytes) {
    known().rom_bytes.clear();
  }
}

void note_not_a_bank(const char* name) { known().not_a_bank = name; }

void forget_not_a_bank() { known().not_a_bank.clear(); }

const std::string& not_a_bank_name() { return known().not_a_bank; }

void forget_known_files() { known() = KnownFiles{}; }

}  // namespace vexdraw
