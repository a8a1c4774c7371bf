// libFuzzer target: arbitrary bytes as a font file image, through the reader's checks and, when
// accepted, the whole conversion into memory. An accepted font must keep the reader's promise
// (every present character's commands lie inside the definitions and end with their first End
// command), and the conversion must write one well-formed shape per present character of 0..z:
// its stroke count, then that many points inside the converter's grid, coloured 0 or 14, each
// announced by its progress line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "fontconv/font_writer.h"
#include "fontconv/stroke_font.h"

namespace {

using namespace vexfont;

void require(bool holds) {
  if (!holds) std::abort();
}

bool converted(int code) { return code >= 0x30 && code <= 0x7A; }

void check_character(int code) {
  const int count = Stroke_Count[code];
  require(count >= 1 && Strokes[code] != nullptr);
  require(Offset[code] >= 0 &&
          static_cast<std::size_t>(Offset[code]) + command_size * count <= Font_Length);
  for (int k = 0; k < count; ++k) {
    const Stroke& s = Strokes[code][k];
    require((s.opcode == End) == (k == count - 1));
    require(s.x >= -64 && s.x <= 63 && s.y >= -64 && s.y <= 63);
  }
}

void check_shape(std::istringstream& shapes, int code) {
  long count = -1;
  shapes >> count;
  require(count == Stroke_Count[code]);
  for (long k = 0; k < count; ++k) {
    long x = 9999, y = 9999, colour = -1;
    shapes >> x >> y >> colour;
    require(x >= -800 && x <= 1232 && y >= -776 && y <= 1256);
    require(colour == 0 || colour == 14);
  }
}

void check_output(const std::string& shape_text, const std::string& console_text) {
  std::istringstream shapes(shape_text);
  std::string progress;
  for (int code = Header.first; code < Header.first + Header.nchrs; ++code) {
    if (!present(code)) continue;
    check_character(code);
    if (!converted(code)) continue;
    char line[32];
    std::snprintf(line, sizeof line, "Converting: %02x (%c)\n", code, code);
    progress += line;
    check_shape(shapes, code);
  }
  std::string rest;
  require(!(shapes >> rest));  // nothing after the last shape
  require(console_text == progress);
}

std::string text_of(std::FILE* memory, char*& text, std::size_t& length) {
  std::fclose(memory);
  std::string copy(text, length);
  std::free(text);
  return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Read_Result result = read_font(data, size);
  require(result != Read_Result::refused || std::strlen(refusal) > 0);  // a refusal says why
  if (result != Read_Result::accepted) return 0;
  char* shape_text = nullptr;
  char* console_text = nullptr;
  std::size_t shape_length = 0, console_length = 0;
  OFile = open_memstream(&shape_text, &shape_length);
  Console = open_memstream(&console_text, &console_length);
  require(OFile != nullptr && Console != nullptr);
  require(convert_font());
  const std::string shapes = text_of(OFile, shape_text, shape_length);
  const std::string console = text_of(Console, console_text, console_length);
  check_output(shapes, console);
  return 0;
}
