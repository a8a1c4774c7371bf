// Whole-file reading: a non-blocking open, a check of what the name is, then bounded reads.
#include "files/whole_file.h"

#include <fcntl.h>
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

// Reads until the end of the file or until `limit` + 1 bytes are in.
WholeFile read_from(int fd, std::size_t limit) {
  WholeFile result;
  result.outcome = WholeFile::Outcome::read;
  std::vector<std::uint8_t>& bytes = result.bytes;
  constexpr std::size_t run = 64 * 1024;
  while (bytes.size() <= limit) {
    const std::size_t want = std::min(run, limit + 1 - bytes.size());
    const std::size_t had = bytes.size();
    bytes.resize(had + want);
    const ssize_t count = ::read(fd, bytes.data() + had, want);
    if (count < 0 && errno == EINTR) {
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
  if (S_ISFIFO(info.st_mode)) {
    // A console program reads a FIFO as `cat` would: it waits for the writer to open it.
    close(fd);
    fd = ::open(name, read_flags);
    if (fd < 0) return failed(WholeFile::Outcome::not_opened, errno);
  } else {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  }
  WholeFile result = read_from(fd, limit);
  close(fd);
  return result;
}

}  // namespace files
