// libFuzzer target: arbitrary bytes as a font file image, through the reader's checks and, when
// accepted, the whole conversion into memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "font_writer.h"
#include "stroke_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (vexfont::read_font(data, size) != vexfont::Read_Result::accepted) return 0;
  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* memory = open_memstream(&text, &length);
  if (!memory) return 0;
  vexfont::OFile = memory;
  vexfont::Console = memory;
  vexfont::convert_font();
  std::fclose(memory);
  std::free(text);
  return 0;
}
