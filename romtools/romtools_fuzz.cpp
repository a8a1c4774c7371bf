// libFuzzer target for the ROM tools' loops: any bytes as the image, listed by vexhex, vexlist
// and vexprobe (at a start address taken from the first two bytes). The image is served through
// the reader's system-call seam, the listings go to /dev/null.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "byte_reader.h"
#include "vexhex.h"
#include "vexlist.h"
#include "vexprobe.h"

namespace {

const std::uint8_t* image_data;
std::size_t image_left;

// Hands out the fuzz input in runs of at most `count` bytes, as read(2) would a file.
ssize_t read_image(int, void* buffer, std::size_t count) {
  const std::size_t n = std::min(count, image_left);
  std::memcpy(buffer, image_data, n);
  image_data += n;
  image_left -= n;
  return static_cast<ssize_t>(n);
}

void serve(const std::uint8_t* data, std::size_t size) {
  image_data = data;
  image_left = size;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0) ::dup2(null, STDOUT_FILENO);
  romtools::read_call = read_image;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  char tool[] = "tool";
  char image[] = "/dev/null";  // opened for real; its bytes come from read_image
  char* argv[] = {tool, image, nullptr};

  serve(data, size);
  vexhex::run(2, argv);
  serve(data, size);
  vexlist::run(2, argv);

  if (size < 2) return 0;
  std::strcpy(vexprobe::filename, image);
  vexprobe::address = static_cast<std::int16_t>(data[0] | data[1] << 8);
  serve(data + 2, size - 2);
  vexprobe::probe();
  return 0;
}
