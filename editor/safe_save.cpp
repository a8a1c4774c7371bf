// Replace-on-success saving: a temporary file in the target's folder, renamed over the target.
#include "safe_save.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>

namespace vexdraw {

namespace {

// Files made by mkstemp are private to the owner; give the new file the mode of the file it
// replaces, or for a new name the mode a plain fopen would have given it.
void give_mode(int fd, const char* target) {
  struct stat old {};
  if (stat(target, &old) == 0) {
    fchmod(fd, old.st_mode & 07777);
    return;
  }
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
}

}  // namespace

bool begin_save(SaveFile& save, const char* name) {
  save = SaveFile{};
  save.target = name;
  // A file that could not be opened for writing is not replaced behind its back either.
  if (access(name, F_OK) == 0 && access(name, W_OK) != 0) return false;
  std::string pattern = save.target + ".XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return false;
  give_mode(fd, name);
  save.file = fdopen(fd, "wb");
  if (save.file == nullptr) {
    close(fd);
    unlink(pattern.c_str());
    return false;
  }
  save.temp = pattern;
  save.ok = true;
  return true;
}

void save_text(SaveFile& save, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  if (std::vfprintf(save.file, format, args) < 0) save.ok = false;
  va_end(args);
}

void save_byte(SaveFile& save, std::uint8_t byte) {
  if (std::fputc(byte, save.file) == EOF) save.ok = false;
}

bool close_save(SaveFile& save) {
  if (std::fflush(save.file) != 0) save.ok = false;
  if (std::fclose(save.file) != 0) save.ok = false;
  save.file = nullptr;
  if (!save.ok) std::remove(save.temp.c_str());
  return save.ok;
}

bool commit_save(SaveFile& save) {
  if (save.ok && std::rename(save.temp.c_str(), save.target.c_str()) != 0) {
    save.ok = false;
    std::remove(save.temp.c_str());
  }
  return save.ok;
}

bool end_save(SaveFile& save) { return close_save(save) && commit_save(save); }

void abandon_save(SaveFile& save) {
  if (save.file != nullptr) std::fclose(save.file);
  save.file = nullptr;
  std::remove(save.temp.c_str());
  save.ok = false;
}

}  // namespace vexdraw
