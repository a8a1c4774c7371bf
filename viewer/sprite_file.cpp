// Writing the sprite table file through a temporary file in the same folder.
#include "sprite_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "state.h"

namespace vexview {

namespace {

constexpr int table_entries = 64;

// Entry z fills bytes 64z..64z+63; within it the byte at 8y + x holds sprites[z][x][y].
void lay_out(std::uint8_t* bytes) {
  for (int entry = 0; entry < table_entries; ++entry)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) bytes[64 * entry + 8 * y + x] = sprites[entry][x][y];
}

// An existing target that we could not have opened for writing: not a plain file, or read-only.
bool target_refused(const char* name) {
  struct stat info;
  if (stat(name, &info) != 0) return false;
  return !S_ISREG(info.st_mode) || access(name, W_OK) != 0;
}

// The permissions a newly created file gets: read and write for all, less the umask.
mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

SaveTable write_sprite_table(const char* name) {
  if (target_refused(name)) return SaveTable::not_opened;
  std::string temporary = std::string(name) + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return SaveTable::not_opened;
  fchmod(fd, new_file_mode());
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    close(fd);
    unlink(temporary.c_str());
    return SaveTable::not_opened;
  }
  static std::uint8_t bytes[sprite_file_size];
  lay_out(bytes);
  bool ok = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
  ok = std::fclose(file) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), name) == 0;
  if (!ok) unlink(temporary.c_str());
  return ok ? SaveTable::saved : SaveTable::write_failed;
}

}  // namespace vexview
