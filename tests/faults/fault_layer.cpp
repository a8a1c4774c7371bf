// The injected faults: a tmpfs mount, and the wrapped system calls of saving.
#include "tests/faults/fault_layer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdarg>
#include <filesystem>
#include <string>

// The linker's --wrap=NAME sends the programs' calls to __wrap_NAME; __real_NAME is the C
// library's own.
extern "C" int __real_open(const char* path, int flags, ...);
extern "C" ssize_t __real_write(int fd, const void* bytes, std::size_t count);
extern "C" int __real_fsync(int fd);
extern "C" int __real_rename(const char* from, const char* to);
extern "C" int __real_close(int fd);

namespace faults {

namespace {

bool armed = false;
bool killing = false;
Call failing_call;
std::string failing_prefix;
int failing_error;
std::string no_unnamed_prefix;  // empty while unnamed files can be made

// A relative name counts from the current folder, as the system takes it; "disk/../x" is not in
// the folder disk.
bool is_under(const std::string& prefix, const char* path) {
  std::string full = path;
  if (!full.starts_with('/')) {
    char folder[4096];
    if (getcwd(folder, sizeof folder) != nullptr) full = std::string(folder) + "/" + full;
  }
  return std::filesystem::path(full).lexically_normal().string().starts_with(prefix);
}

bool fails(Call call, const char* path) {
  if (!armed || call != failing_call || !is_under(failing_prefix, path)) return false;
  if (killing) kill(getpid(), SIGKILL);
  return true;
}

bool refuses_unnamed(int flags, const char* path) {
  return (flags & O_TMPFILE) == O_TMPFILE && !no_unnamed_prefix.empty() &&
         is_under(no_unnamed_prefix, path);
}

// The path of the file behind a descriptor, from /proc; empty when it cannot be told.
std::string path_of(int fd) {
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  char path[4096];
  const ssize_t length = readlink(link.c_str(), path, sizeof path);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

bool fails_on(Call call, int fd) {
  return armed && call == failing_call && fails(call, path_of(fd).c_str());
}

}  // namespace

SmallDisk::SmallDisk(const std::string& folder, std::size_t bytes) : folder_(folder) {
  const std::string options = "size=" + std::to_string(bytes);
  mounted_ = geteuid() == 0 && mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_ && umount(folder_.c_str()) != 0) umount2(folder_.c_str(), MNT_DETACH);
}

Failing::Failing(Call call, std::string path_prefix, int error) {
  failing_call = call;
  failing_prefix = std::move(path_prefix);
  failing_error = error;
  armed = true;
}

Failing::~Failing() { armed = false; }

Killing::Killing(Call call, std::string path_prefix) {
  failing_call = call;
  failing_prefix = std::move(path_prefix);
  killing = true;
  armed = true;
}

Killing::~Killing() {
  armed = false;
  killing = false;
}

NoUnnamedFiles::NoUnnamedFiles(std::string path_prefix) {
  no_unnamed_prefix = std::move(path_prefix);
}

NoUnnamedFiles::~NoUnnamedFiles() { no_unnamed_prefix.clear(); }

}  // namespace faults

using faults::Call;

extern "C" int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    std::va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  if (faults::fails(Call::open, path)) {
    errno = faults::failing_error;
    return -1;
  }
  if (faults::refuses_unnamed(flags, path)) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return __real_open(path, flags, mode);
}

extern "C" ssize_t __wrap_write(int fd, const void* bytes, std::size_t count) {
  if (faults::fails_on(Call::write, fd)) {
    errno = faults::failing_error;
    return -1;
  }
  return __real_write(fd, bytes, count);
}

extern "C" int __wrap_fsync(int fd) {
  if (faults::fails_on(Call::fsync, fd)) {
    errno = faults::failing_error;
    return -1;
  }
  return __real_fsync(fd);
}

extern "C" int __wrap_rename(const char* from, const char* to) {
  if (faults::fails(Call::rename, from) || faults::fails(Call::rename, to)) {
    errno = faults::failing_error;
    return -1;
  }
  return __real_rename(from, to);
}

extern "C" int __wrap_close(int fd) {
  const bool fail = faults::fails_on(Call::close, fd);
  const int result = __real_close(fd);
  if (!fail) return result;
  errno = faults::failing_error;
  return -1;
}
