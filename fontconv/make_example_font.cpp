// make_example_font FILE: writes the example stroke font to FILE by the saving rule.
#include <cstdio>
#include <cstring>

#include "files/save.h"
#include "fontconv/example_font.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: make_example_font FILE\n", stderr);
    return 1;
  }
  const auto bytes = example_font::font_file();
  const files::SaveResult saved = files::save(argv[1], bytes, files::Specials::write_through);
  if (saved.outcome != files::SaveResult::Outcome::saved) {
    std::fprintf(stderr, "make_example_font: can not write %s: %s\n", argv[1],
                 std::strerror(saved.error));
    return 1;
  }
  return 0;
}
