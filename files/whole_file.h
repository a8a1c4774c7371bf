// Reading a whole named file into memory, the one way every program takes a file it loads (a
// shape bank, a ROM image, a stroke font). The open never blocks, so a FIFO named by mistake
// cannot freeze a window program; at most the caller's limit plus one byte is read, so an
// oversized input (or an endless one such as /dev/zero) is reported instead of swallowed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace files {

// Which kinds of file a reader takes. A folder is refused by both.
enum class Kinds {
  plain_only,  // the window programs: FIFOs, devices and sockets are refused like a folder
  any,         // the console programs: FIFOs and devices are read as a stream
};

struct WholeFile {
  enum class Outcome {
    read,        // `bytes` holds the file, or its first `limit` bytes when `longer`
    not_opened,  // missing, not permitted, a folder, or a kind the reader refuses
    read_failed  // a read failed part-way; `bytes` is empty
  };
  Outcome outcome = Outcome::not_opened;
  int error = 0;  // the system's error number when not read (EISDIR for a folder)
  std::vector<std::uint8_t> bytes;
  bool longer = false;  // the file holds more than `limit` bytes

  bool read() const { return outcome == Outcome::read; }
};

WholeFile read_whole(const char* name, std::size_t limit, Kinds kinds);

}  // namespace files
