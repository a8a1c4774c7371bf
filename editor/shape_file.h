// The shape file dialogues on the console: the directory listing, saving the bank (F2) and
// loading it (F1), and the pieces of dialogue the ROM export shares.
#pragma once
#include <optional>
#include <string>

#include "files/save.h"

namespace vexdraw {

constexpr int name_size = 20;  // a typed file name: at most 19 characters

void directory();    // the listing of the current folder and the current file
void save_shapes();  // asks for a name, writes all 78 shapes, reports, redraws
void load_shape();   // asks for a name, reads all 78 shapes, sets `filename`, redraws
// Ctrl+S: saves the bank to its own file (bank_name in bank_document.h) without a prompt,
// redraws and says so with no key awaited; a failure is reported as F2 reports it. Without such
// a file it is F2.
void save_in_place();
// Reads the bank from `name` as load_shape does after the prompt (the same messages and keys),
// with no limit on the name's length, and redraws.
void load_file(const char* name);
// The same for the file named on the command line: when it cannot be opened or read, a line
// naming it and the system's reason follows the message.
void load_start_file(const char* name);

// F2's listing and name prompt; false when the reply was refused (after its message and key).
bool ask_save_name(char (&name)[name_size]);
// What a save of the bank did: the bank's own write, and once it was written, the lines telling
// that the animations beside it (NAME.anim) were not (empty when they were, or had nothing to be).
struct BankSave : files::SaveResult {
  std::string animations_failure;
};
// Writes all 78 shapes to `name` as F2 does after its prompt, without the report, then the
// animations beside it; first asks when `name` is a file known to hold something else
// (file_kinds.h). Empty when the answer was no and nothing was saved. The bank is written first:
// a save stopped between the two leaves the new bank with the animation file as it was.
std::optional<BankSave> save_bank(const char* name);

// Reads the typed file name; a name too long for the buffer is refused with a message and a
// key, and false returned.
bool read_name(char (&name)[name_size]);
// What the user is told after a save, then a key: the failure to start it ("Problem saving
// file!"), a failure after it started, or the success; before the success, the lines of an
// animation file that was not written.
void report_save(const files::SaveResult& result, const char* name,
                 const std::string& animations_failure = "");

}  // namespace vexdraw
