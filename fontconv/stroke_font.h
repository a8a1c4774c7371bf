// The stroke font reader: the font's tables, the decoding of one 2-byte stroke command, the
// unpacking of one character's commands into stroke records, and the reading of a whole font
// file image into the tables. A font comes from outside, so reading checks every limit first:
// once read_font has accepted an image, every present character's commands lie inside `Font`
// and end with an End command.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vexfont {

// The stroke header that follows the 128-byte prefix, 16 bytes, little-endian.
struct Stroke_Header {
  std::int8_t sig;
  std::int16_t nchrs;
  std::int8_t mystery;
  std::int8_t first;
  std::int16_t cdefs;
  std::int8_t scan_flag;
  std::int8_t org_to_cap;
  std::int8_t org_to_base;
  std::int8_t org_to_dec;
  char fntname[4];
  std::int8_t unused;
};

// One decoded stroke command.
struct Stroke {
  std::int8_t opcode;
  std::int16_t x;
  std::int16_t y;
};

enum Opcode : std::int8_t { End = 0, Do_Scan = 1, Move_To = 2, Line_To = 3 };

constexpr std::size_t prefix_size = 128;
constexpr std::size_t header_size = 16;
constexpr std::size_t tables_offset = prefix_size + header_size;
constexpr std::size_t size_limit = 65536;  // a font must be shorter than 64 KiB
constexpr std::size_t command_size = 2;

extern Stroke_Header Header;
extern std::int16_t Offset[256];
extern std::int8_t Char_Width[256];
extern std::unique_ptr<std::uint8_t[]> Font;  // the file from the stroke definitions on
extern std::size_t Font_Length;               // how many bytes of definitions `Font` holds
extern std::unique_ptr<Stroke[]> Strokes[256];
extern std::int16_t Stroke_Count[256];

// Why read_font refused the last image it refused, as a phrase for the user.
extern char refusal[160];

// Stores the sign-extended 7-bit x and y of the command at iptr; returns its opcode 0..3.
int decode(const std::uint8_t* iptr, std::int16_t* x, std::int16_t* y);

// Decodes the commands of one character, from buf + index up to and including its End command,
// into a zeroed record array stored through new_records (null when it cannot be allocated).
// Returns the number of records, End included.
std::int16_t unpack(const std::uint8_t* buf, int index, std::unique_ptr<Stroke[]>* new_records);

// A character code of the font is present when its offset is non-zero or it is the first.
bool present(int code);

enum class Read_Result { accepted, refused, no_memory };

// Reads a whole font file image into Header, Offset, Char_Width and Font, after checking that
// the font keeps to every limit the converter relies on. On refusal `refusal` says why.
Read_Result read_font(const std::uint8_t* image, std::size_t size);

}  // namespace vexfont
