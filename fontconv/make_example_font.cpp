// make_example_font FILE: writes the example stroke font to FILE.
#include <cstdio>

#include "example_font.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: make_example_font FILE\n", stderr);
    return 1;
  }
  const auto bytes = example_font::font_file();
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) {
    std::fprintf(stderr, "make_example_font: can not open %s\n", argv[1]);
    return 1;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "make_example_font: can not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
