// Whole-file reading: a non-blocking open, a check of what the name is, then bounded reads.
#include "files/whole_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace files {

namespace {

constexpr int read_flags = O_RDONLY | O_CLOEXEC | O_NOCTTY;

WholeFile failed(WholeFile::Outcome outcome, int error) {
  WholeFile result;
  result.outcome = outcome;
  result.error = error;
  return result;
}

// Waits until the FIFO or pipe has bytes or its writers have gone. A FIFO that has never had a
// writer reports neither, so this also waits for the first writer, as a blocking open would.
int wait_for_bytes(int fd) {
  pollfd wanted{fd, POLLIN, 0};
  while (poll(&wanted, 1, -1) < 0)
    if (errno != EINTR) return errno;
  return 0;
}

// Reads until the end of the file or until `limit` + 1 bytes are in; `fifo`: `fd` is a FIFO or
// a pipe opened without blocking, waited for before each read.
WholeFile read_from(int fd, std::size_t limit, bool fifo) {
  WholeFile result;
  result.outcome = WholeFile::Outcome::read;
  std::vector<std::uint8_t>& bytes = result.bytes;
  constexpr std::size_t run = 64 * 1024;
  while (bytes.size() <= limit) {
    const std::size_t want = std::min(run, limit + 1 - bytes.size());
    const std::size_t had = bytes.size();
    if (fifo) {
      if (const int error = wait_for_bytes(fd); error != 0)
        return failed(WholeFile::Outcome::read_failed, error);
    }
    bytes.resize(had + want);
    const ssize_t count = ::read(fd, bytes.data() + had, want);
    if (count < 0 && (errno == EINTR || (fifo && errno == EAGAIN))) {
      bytes.resize(had);
      continue;
    }
    if (count < 0) return failed(WholeFile::Outcome::read_failed, errno);
    bytes.resize(had + static_cast<std::size_t>(count));
    if (count == 0) break;
  }
  if (bytes.size() > limit) {
    bytes.resize(limit);
    result.longer = true;
  }
  return result;
}

}  // namespace

WholeFile read_whole(const char* name, std::size_t limit, Kinds kinds) {
  int fd = ::open(name, read_flags | O_NONBLOCK);
  if (fd < 0) return failed(WholeFile::Outcome::not_opened, errno);
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    const int error = errno;
    close(fd);
    return failed(WholeFile::Outcome::not_opened, error);
  }
  const bool plain = S_ISREG(info.st_mode);
  if (S_ISDIR(info.st_mode) || (!plain && kinds == Kinds::plain_only)) {
    close(fd);
    return failed(WholeFile::Outcome::not_opened, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  }
  // A console program reads a FIFO as `cat` would, waiting for its writer. The descriptor opened
  // without blocking is kept: closing it to open again could lose what a writer has already
  // written and closed, and then wait for a writer that never comes.
  const bool fifo = S_ISFIFO(info.st_mode);
  if (!fifo) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  WholeFile result = read_from(fd, limit, fifo);
  close(fd);
  return result;
}

}  // namespace files
