// The injected faults: resource limits, a tmpfs mount, and the wrapped fclose and rename.
#include "fault_layer.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

// The linker's --wrap=fclose and --wrap=rename send the programs' calls here; __real_* are the
// C library's own.
extern "C" int __real_fclose(std::FILE* stream);
extern "C" int __real_rename(const char* from, const char* to);

namespace faults {

namespace {

std::string failing_close_prefix;  // empty: fclose works
bool failing_rename = false;

// The path of the file behind a stream, from /proc; empty when it cannot be told.
std::string path_of(std::FILE* stream) {
  const std::string link = "/proc/self/fd/" + std::to_string(fileno(stream));
  char path[4096];
  const ssize_t length = readlink(link.c_str(), path, sizeof path);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

SmallDisk::SmallDisk(const std::string& folder, std::size_t bytes) : folder_(folder) {
  const std::string options = "size=" + std::to_string(bytes);
  mounted_ = geteuid() == 0 && mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_ && umount(folder_.c_str()) != 0) umount2(folder_.c_str(), MNT_DETACH);
}

FailingClose::FailingClose(std::string path_prefix) {
  failing_close_prefix = std::move(path_prefix);
}

FailingClose::~FailingClose() { failing_close_prefix.clear(); }

FailingRename::FailingRename() { failing_rename = true; }

FailingRename::~FailingRename() { failing_rename = false; }

}  // namespace faults

extern "C" int __wrap_fclose(std::FILE* stream) {
  const std::string& prefix = faults::failing_close_prefix;
  const bool fail = !prefix.empty() && faults::path_of(stream).starts_with(prefix);
  const int result = __real_fclose(stream);
  if (!fail) return result;
  errno = EIO;
  return EOF;
}

extern "C" int __wrap_rename(const char* from, const char* to) {
  if (!faults::failing_rename) return __real_rename(from, to);
  errno = EIO;
  return -1;
}
