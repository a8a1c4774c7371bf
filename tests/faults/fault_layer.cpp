// The injected faults: a tmpfs mount, and the wrapped system calls of saving.
#include "tests/faults/fault_layer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <filesystem>
#include <string>
#include <vector>

// The linker's --wrap=NAME sends the programs' calls to __wrap_NAME; __real_NAME is the C
// library's own.
extern "C" int __real_open(const char* path, int flags, ...);
extern "C" ssize_t __real_write(int fd, const void* bytes, std::size_t count);
extern "C" int __real_fsync(int fd);
extern "C" int __real_rename(const char* from, const char* to);
extern "C" int __real_close(int fd);
extern "C" int __real_fsetxattr(int fd, const char* name, const void* value, std::size_t size,
                                int flags);

namespace faults {

namespace {

// A fault while the object that armed it lives.
struct Armed {
  const void* by;
  Call call;
  std::string prefix;
  int error;
  bool killing;
};

std::vector<Armed> armed;

void arm(const void* by, Call call, std::string prefix, int error, bool killing) {
  armed.push_back({by, call, std::move(prefix), error, killing});
}

void disarm(const void* by) {
  std::erase_if(armed, [by](const Armed& fault) { return fault.by == by; });
}

// A relative name counts from the current folder, as the system takes it; "disk/../x" is not in
// the folder disk.
bool is_under(const std::string& prefix, const std::string& path) {
  std::string full = path;
  if (!full.starts_with('/')) {
    char folder[4096];
    if (getcwd(folder, sizeof folder) != nullptr) full = std::string(folder) + "/" + full;
  }
  return std::filesystem::path(full).lexically_normal().string().starts_with(prefix);
}

// Whether the call fails (setting errno) or, for a killing fault, ends the process.
bool fails(Call call, const char* path) {
  const auto fault = std::find_if(armed.begin(), armed.end(), [&](const Armed& armed_fault) {
    return armed_fault.call == call && is_under(armed_fault.prefix, path);
  });
  if (fault == armed.end()) return false;
  if (fault->killing) kill(getpid(), SIGKILL);
  errno = fault->error;
  return true;
}

// The path of the file behind a descriptor, from /proc; empty when it cannot be told.
std::string path_of(int fd) {
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  char path[4096];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t length = readlink(link.c_str(), path, sizeof path);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

bool fails_on(Call call, int fd) {
  return std::any_of(armed.begin(), armed.end(),
                     [call](const Armed& fault) { return fault.call == call; }) &&
         fails(call, path_of(fd).c_str());
}

}  // namespace

SmallDisk::SmallDisk(const std::string& folder, std::size_t bytes) : folder_(folder) {
  const std::string options = "size=" + std::to_string(bytes);
  mounted_ = geteuid() == 0 && mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  // A plain unmount is refused while something still uses the mount; MNT_DETACH takes it out of
  // the tree at once.
  if (mounted_ && umount(folder_.c_str()) != 0) umount2(folder_.c_str(), MNT_DETACH);
}

Failing::Failing(Call call, std::string path_prefix, int error) {
  arm(this, call, std::move(path_prefix), error, false);
}

Failing::~Failing() { disarm(this); }

Killing::Killing(Call call, std::string path_prefix) {
  arm(this, call, std::move(path_prefix), 0, true);
}

Killing::~Killing() { disarm(this); }

}  // namespace faults

using faults::Call;

extern "C" int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
  if ((flags & O_CREAT) != 0 || unnamed) {
    std::va_list args;
    va_start(args, flags);
    mode = va_arg(args, mode_t);
    va_end(args);
  }
  if (faults::fails(Call::open, path) || (unnamed && faults::fails(Call::open_unnamed, path)))
    return -1;
  return __real_open(path, flags, mode);
}

extern "C" ssize_t __wrap_write(int fd, const void* bytes, std::size_t count) {
  if (faults::fails_on(Call::write, fd)) return -1;
  return __real_write(fd, bytes, count);
}

extern "C" int __wrap_fsync(int fd) {
  if (faults::fails_on(Call::fsync, fd)) return -1;
  return __real_fsync(fd);
}

extern "C" int __wrap_rename(const char* from, const char* to) {
  if (faults::fails(Call::rename, from) || faults::fails(Call::rename, to)) return -1;
  return __real_rename(from, to);
}

extern "C" int __wrap_close(int fd) {
  const bool fail = faults::fails_on(Call::close, fd);
  const int error = errno;
  const int result = __real_close(fd);
  if (!fail) return result;
  errno = error;
  return -1;
}

extern "C" int __wrap_fsetxattr(int fd, const char* name, const void* value, std::size_t size,
                                int flags) {
  if (faults::fails_on(Call::set_attribute, fd)) return -1;
  return __real_fsetxattr(fd, name, value, size, flags);
}
