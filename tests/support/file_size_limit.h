// A disk that fills up, for tests of saving: while a FileSizeLimit lives, files may grow to at
// most `bytes`; a larger write fails with EFBIG after the bytes that still fit. SIGXFSZ is
// ignored meanwhile, so the write fails instead of ending the process.
#pragma once
#include <sys/resource.h>

namespace faults {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*saved_handler_)(int) = nullptr;
};

}  // namespace faults
