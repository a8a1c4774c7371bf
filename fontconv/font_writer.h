// The conversion loop: turns the characters 0 to z of the font that read_font accepted into
// shapes of the editor's shape file, one point per stroke record, with a progress line per
// character on the console stream.
#pragma once
#include <cstdint>
#include <cstdio>

namespace vexfont {

extern std::int16_t x_accum;
extern std::int16_t y_accum;
extern std::int16_t color;

extern std::FILE* OFile;    // where the shapes go: the output file or standard output
extern std::FILE* Console;  // where the progress lines go: standard output

// Unpacks every present character into Strokes and Stroke_Count and writes the shapes of those
// in 0x30..0x7A. Returns false when the records of a character cannot be allocated. Write
// errors are left in the streams' error indicators for the caller to judge.
bool convert_font();

}  // namespace vexfont
