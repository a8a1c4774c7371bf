// The ROM tools' buffered standard output.
#include "romtools/text_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace romtools {

// Text longer than the buffer goes through in pieces, since claim can make room for no more than
// `capacity` at a time.
void TextOutput::put(std::string_view text) {
  while (!text.empty()) {
    const std::size_t part = std::min(text.size(), capacity);
    char* at = claim(part);
    release(std::copy_n(text.data(), part, at));
    text.remove_prefix(part);
  }
}

int TextOutput::flush() {
  drain();
  return write_error_;
}

// A short write goes on from where it stopped, and an interrupted one is retried. After any other
// error the text is dropped, but the buffer is still emptied, so claim keeps its promise of room.
void TextOutput::drain() {
  const char* from = buffer_;
  while (from < end_ && write_error_ == 0) {
    const ssize_t count = ::write(STDOUT_FILENO, from, static_cast<std::size_t>(end_ - from));
    if (count >= 0)
      from += count;
    else if (errno != EINTR)
      write_error_ = errno;
  }
  end_ = buffer_;
}

}  // namespace romtools
