// Faults injected under a save for the tests: a file-size limit (a disk that fills up), a small
// file system of its own (a real full disk, for root only), and a failing (or killing) layer under
// the system calls that saving makes (open, write, fsync, rename, close, fsetxattr), linked in
// with the linker's --wrap so the programs' code stays as it is. Faults of several kinds may be
// armed at once: a file system without unnamed files or extended attributes, and a kill.
#pragma once
#include <cerrno>
#include <string>

#include "tests/support/file_size_limit.h"

namespace faults {

// A tmpfs of `bytes` mounted on an empty folder while it lives. Mounting needs root (or the
// capability); mounted() says whether it worked, and nothing stays behind either way.
class SmallDisk {
 public:
  SmallDisk(const std::string& folder, std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// The calls that may fail: `open_unnamed` is an open with O_TMPFILE only (a file system without
// unnamed files fails it with EOPNOTSUPP), `open` every open; `set_attribute` is fsetxattr (a
// file system without extended attributes fails it with ENOTSUP).
enum class Call { open, open_unnamed, write, fsync, rename, close, set_attribute };

// While it lives, every call of the kind on a path that begins with `path_prefix` (the opened
// name, either name of a rename, the file behind a descriptor) fails with `error`. A failing
// close still closes the descriptor, as a close whose data did not reach the disk does.
class Failing {
 public:
  Failing(Call call, std::string path_prefix, int error = EIO);
  ~Failing();
  Failing(const Failing&) = delete;
  Failing& operator=(const Failing&) = delete;
};

// While it lives, the first call of the kind on a path that begins with `path_prefix` ends the
// process at once (SIGKILL) instead of being made: a save killed at that step.
class Killing {
 public:
  Killing(Call call, std::string path_prefix);
  ~Killing();
  Killing(const Killing&) = delete;
  Killing& operator=(const Killing&) = delete;
};

}  // namespace faults
