// Streaming a named file, a FIFO or standard input to its end, for the ROM tools, which list
// inputs of any length: the file comes in large runs of bytes, so a 16 MiB image costs a few
// hundred system calls instead of one per byte, in constant memory.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace files {

// The system call behind every read. Tests replace it to make a read fail part-way through a file.
using ReadCall = ssize_t (*)(int fd, void* buffer, std::size_t count);
extern ReadCall read_call;

class ByteReader {
 public:
  // Opens the file for binary reading; false when it cannot be opened.
  bool open(const char* name);

  // The next run of the file's bytes, valid until the next call; empty at the end of the file
  // and after a read error.
  std::span<const std::uint8_t> next();

  // The error number of the read that failed, 0 when every read succeeded.
  int error() const { return error_; }

  void close();

 private:
  static constexpr std::size_t buffer_size = 128 * 1024;

  int fd_ = -1;
  int error_ = 0;
  std::uint8_t buffer_[buffer_size];
};

}  // namespace files
