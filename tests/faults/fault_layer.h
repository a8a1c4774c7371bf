// Faults injected under a save for the tests: a file-size limit (a disk that fills up), a small
// file system of its own (a real full disk, for root only), and a failing layer under the C
// library's fclose and rename, linked in with the linker's --wrap so the programs' code stays as
// it is.
#pragma once
#include <string>

#include "file_size_limit.h"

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

// While it lives, every fclose of a file whose path begins with `path_prefix` closes the file
// and then reports failure (EIO), as a close whose data did not reach the disk would.
class FailingClose {
 public:
  explicit FailingClose(std::string path_prefix);
  ~FailingClose();
  FailingClose(const FailingClose&) = delete;
  FailingClose& operator=(const FailingClose&) = delete;
};

// While it lives, every rename fails with EIO and changes nothing.
class FailingRename {
 public:
  FailingRename();
  ~FailingRename();
  FailingRename(const FailingRename&) = delete;
  FailingRename& operator=(const FailingRename&) = delete;
};

}  // namespace faults
