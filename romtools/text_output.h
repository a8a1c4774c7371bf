// The ROM tools' standard output: text gathered in one large buffer and written with few system
// calls. A listing claims room for a whole block of text, fills it through a plain pointer and
// releases what it used.
#pragma once
#include <cstddef>
#include <string_view>

namespace romtools {

class TextOutput {
 public:
  static constexpr std::size_t capacity = 256 * 1024;

  // Room for at least `count` characters (at most `capacity`): where they are to go.
  char* claim(std::size_t count) {
    if (static_cast<std::size_t>(buffer_ + capacity - end_) < count) drain();
    return end_;
  }

  // The claimed characters before `end` are part of the output.
  void release(char* end) { end_ = end; }

  void put(std::string_view text);

  // Writes everything gathered so far. Returns 0, or the error number of the first write that
  // failed.
  int flush();

  // A write has failed: what follows is dropped, and a listing may stop early.
  bool failed() const { return write_error_ != 0; }

 private:
  void drain();

  char buffer_[capacity];
  char* end_ = buffer_;
  int write_error_ = 0;
};

}  // namespace romtools
