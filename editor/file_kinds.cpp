// The question before a save of another kind over a file of a known kind, and the save after it.
#include "editor/file_kinds.h"

#include <string>

#include "platform/question.h"

namespace vexdraw {

namespace {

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

// Whether `what` may be written to `name`, which holds `held`: at once when the file is unknown
// or of the same kind, otherwise by the question.
bool may_replace(const char* name, Holds held, Writes what) {
  return same_kind(held, what) ||
         platform::ask_yes_no(std::string(name) + " " + held_text(held) + ": replace it with " +
                              written_text(what) + "? (y/n)");
}

}  // namespace

std::optional<files::SaveResult> save_asking(const char* name, Writes what,
                                             std::span<const std::uint8_t> bytes) {
  const Holds held = what_file_holds(name);
  if (!may_replace(name, held, what)) return std::nullopt;
  const files::SaveResult result = files::save(name, bytes, files::Specials::refuse);
  note_save(name, held, what, result);
  return result;
}

}  // namespace vexdraw
