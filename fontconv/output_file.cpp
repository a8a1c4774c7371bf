// The named output file: a temporary file beside the target, renamed over it when complete.
#include "output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vexfont {

namespace {

std::string target;
std::string temporary;  // empty when the target is written directly
std::FILE* stream;

// The permissions a file created by fopen would get.
mode_t created_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The existing file behind a name, symbolic links followed, so that the rename replaces it.
std::string resolved(const char* name) {
  char* real = realpath(name, nullptr);
  if (!real) return name;
  std::string path = real;
  std::free(real);
  return path;
}

std::FILE* open_temporary(const std::string& path, mode_t mode) {
  temporary = path + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return nullptr;
  if (fchmod(fd, mode) == 0) stream = fdopen(fd, "wb");
  if (stream) return stream;
  close(fd);
  unlink(temporary.c_str());
  return nullptr;
}

}  // namespace

std::FILE* open_output(const char* name) {
  stream = nullptr;
  temporary.clear();
  struct stat status;
  if (stat(name, &status) != 0) {
    target = name;
    return open_temporary(target, created_mode());
  }
  if (!S_ISREG(status.st_mode)) {
    target = name;
    stream = std::fopen(name, "wb");
    return stream;
  }
  if (access(name, W_OK) != 0) return nullptr;
  target = resolved(name);
  return open_temporary(target, status.st_mode & 07777);
}

bool commit_output() {
  bool written = !std::ferror(stream);
  written = std::fclose(stream) == 0 && written;
  stream = nullptr;
  if (temporary.empty()) return written;
  if (written && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

void abandon_output() {
  if (!stream) return;
  std::fclose(stream);
  stream = nullptr;
  if (!temporary.empty()) unlink(temporary.c_str());
}

}  // namespace vexfont
