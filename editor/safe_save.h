// Saving a file without losing the one it replaces: everything is written to a new file beside
// the target, and only when every write and the close succeeded does the new file take the
// target's name. On any failure the new file is removed and the old file stays as it was.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace vexdraw {

struct SaveFile {
  std::FILE* file = nullptr;
  std::string target;  // the name the user typed
  std::string temp;    // the new file beside it
  bool ok = false;     // no write has failed so far
};

// Creates the new file beside `name`; false when it cannot be created.
bool begin_save(SaveFile& save, const char* name);
void save_text(SaveFile& save, const char* format, ...) __attribute__((format(printf, 2, 3)));
void save_byte(SaveFile& save, std::uint8_t byte);
// Closes the new file and puts it in place of the target; true only when every write, the close
// and the replacement succeeded.
bool end_save(SaveFile& save);

// The two halves of end_save, for a program that replaces several files only when all of them
// were written: close_save closes the new file (true when every write and the close succeeded),
// commit_save puts a closed one in place of its target. A failed half removes the new file.
bool close_save(SaveFile& save);
bool commit_save(SaveFile& save);
// Drops the new file, closed or not; the target stays as it was.
void abandon_save(SaveFile& save);

}  // namespace vexdraw
