// libFuzzer target for the ROM tools' loops: any bytes as the image, listed by vexhex, vexlist
// and vexprobe, each listing compared byte for byte with the same listing built here with
// printf's own formats. The image is served through the reader's system-call seam in runs of a
// size the input chooses, optionally ending in a read error; the listings go to a memory file.
//
// Input: bytes 0 and 1 the start address of vexprobe (little-endian), byte 2 the size of each
// read (0: as large as asked), byte 3 the number of reads before one fails (0: none fails), the
// rest the image.
//
// The tools' error stream is pointed at a second memory file, so that the read-error message can
// be checked too; the sanitizers and libFuzzer still report on the real one (descriptor 2).
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "files/byte_reader.h"
#include "romtools/vexhex.h"
#include "romtools/vexlist.h"
#include "romtools/vexprobe.h"

namespace {

constexpr std::size_t header = 4;

std::span<const std::uint8_t> image_left;
std::size_t run_size;    // at most this many bytes per read; 0: as many as asked
int reads_before_error;  // 0: no read fails
int reads_done;
std::size_t delivered;  // bytes handed out so far
bool error_returned;
int output = -1;
int errors = -1;

// Hands out the image as read(2) would a file, in runs of at most `run_size` bytes, failing
// with EIO once `reads_before_error` reads have succeeded.
ssize_t read_image(int, void* buffer, std::size_t count) {
  if (reads_before_error != 0 && reads_done == reads_before_error) {
    error_returned = true;
    errno = EIO;
    return -1;
  }
  ++reads_done;
  std::size_t n = std::min(count, image_left.size());
  if (run_size != 0) n = std::min(n, run_size);
  std::memcpy(buffer, image_left.data(), n);
  image_left = image_left.subspan(n);
  delivered += n;
  return static_cast<ssize_t>(n);
}

void serve(std::span<const std::uint8_t> image) {
  image_left = image;
  reads_done = 0;
  delivered = 0;
  error_returned = false;
}

void append(std::string& text, const char* format, unsigned value) {
  char field[16];
  std::snprintf(field, sizeof field, format, value);
  text += field;
}

std::string expected_hex(std::span<const std::uint8_t> bytes) {
  std::string text = "G-80 Sprite Reader-- \t/dev/null\n";
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    const unsigned counter = k & 0xFFFF;
    if (counter % 16 == 0) append(text, "\n0x%.2X: ", counter);
    append(text, "%.2X ", bytes[k]);
  }
  return text;
}

std::string expected_list(std::span<const std::uint8_t> bytes) {
  std::string text = "G-80 Sprite ASCIItizer-- \t/dev/null\n";
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (k % 8 == 0) text += "\n\t.db\t";
    append(text, "h'%.2X, ", bytes[k]);
  }
  return text;
}

std::string expected_probe(std::span<const std::uint8_t> bytes, std::uint16_t start) {
  std::string text = "0x00";
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    const unsigned at = (start + k) & 0xFFFF;
    if (at % 4 == 0 && (bytes[k] & 0x80) != 0) append(text, "\n0x%.2X", (at + 4) & 0xFFFF);
  }
  return text;
}

// Takes what a tool wrote to a memory file and empties it for the next tool.
std::string take(int memory) {
  std::string text(static_cast<std::size_t>(lseek(memory, 0, SEEK_END)), '\0');
  if (pread(memory, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) std::abort();
  if (ftruncate(memory, 0) != 0 || lseek(memory, 0, SEEK_SET) != 0) std::abort();
  return text;
}

// A listing must hold exactly the bytes the tool was given: after the whole file with the final
// line end and status 0, after a failed read without it, with the read error's message and
// status 1.
void check(int status, std::string expected, const char* program) {
  if (!error_returned) expected += "\n";
  if (status != (error_returned ? 1 : 0)) std::abort();
  if (take(output) != expected) std::abort();
  std::fflush(stderr);
  const std::string message =
      error_returned ? std::string(program) + ": /dev/null: Input/output error\n" : "";
  if (take(errors) != message) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  output = memfd_create("listing", 0);
  if (output < 0 || dup2(output, STDOUT_FILENO) < 0) std::abort();
  errors = memfd_create("errors", 0);
  std::FILE* error_stream = errors >= 0 ? fdopen(dup(errors), "w") : nullptr;
  if (error_stream == nullptr) std::abort();
  stderr = error_stream;  // glibc's stderr is a variable; libFuzzer keeps its own copy
  files::read_call = read_image;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < header) return 0;
  const auto start = static_cast<std::uint16_t>(data[0] | data[1] << 8);
  run_size = data[2];
  reads_before_error = data[3];
  const std::span<const std::uint8_t> image(data + header, size - header);

  char tool[] = "tool";
  char name[] = "/dev/null";  // opened for real; its bytes come from read_image
  char* argv[] = {tool, name, nullptr};

  serve(image);
  const int hex_status = vexhex::run(2, argv);
  check(hex_status, expected_hex(image.first(delivered)), "vexhex");
  serve(image);
  const int list_status = vexlist::run(2, argv);
  check(list_status, expected_list(image.first(delivered)), "vexlist");

  std::strcpy(vexprobe::filename, name);
  vexprobe::address = static_cast<std::int16_t>(start);
  serve(image);
  const int probe_status = vexprobe::probe();
  check(probe_status, expected_probe(image.first(delivered), start), "vexprobe");
  return 0;
}
