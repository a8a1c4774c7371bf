// Buffered streaming of an input file.
#include "files/byte_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace files {

// Hands out a file in buffer-sized runs through a replaceable read call, keeping the first error
// until the next open.
ReadCall read_call = ::read;

bool ByteReader::open(const char* name) {
  close();
  error_ = 0;
  fd_ = ::open(name, O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return false;
  ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
  return true;
}

std::span<const std::uint8_t> ByteReader::next() {
  if (fd_ < 0 || error_ != 0) return {};
  ssize_t count;
  do {
    // A read interrupted by a signal is repeated, not reported.
    count = read_call(fd_, buffer_, buffer_size);
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    // Never stores 0, which would mean success.
    error_ = errno != 0 ? errno : EIO;
    return {};
  }
  return {buffer_, static_cast<std::size_t>(count)};
}

void ByteReader::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace files
