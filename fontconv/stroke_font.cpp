// The stroke font reader: decoding, unpacking and the checked reading of a font file image.
#include "fontconv/stroke_font.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

namespace vexfont {

// Turns a font file image into global tables and refuses an image that breaks a limit. read_font
// fills Header and checks it, clears and refills Offset and Char_Width, copies the stroke
// definitions into Font and then follows each present character to its End command. unpack has no
// bound of its own, so it relies on that last check having passed. Refusals go through refuse,
// which leaves the reason in refusal.
Stroke_Header Header;
std::int16_t Offset[256];
std::int8_t Char_Width[256];
std::unique_ptr<std::uint8_t[]> Font;
std::size_t Font_Length;
std::unique_ptr<Stroke[]> Strokes[256];
std::int16_t Stroke_Count[256];
char refusal[160];

namespace {

// Sign-extends the low 7 bits of a 16-bit value (shift left by 9, arithmetic shift right by 9).
std::int16_t seven_bits(unsigned value) {
  // For 0x40 the left shift gives 0x8000 and the shift back gives -64; bit 7, which belongs to the
  // opcode, falls off the top.
  return static_cast<std::int16_t>(static_cast<std::int16_t>(value << 9) >> 9);
}

std::int16_t little_16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(p[0] | p[1] << 8);
}

std::int8_t signed_8(std::uint8_t byte) { return static_cast<std::int8_t>(byte); }

// Bit 7 of the first byte is the high bit of the opcode, so 0x85 0x02 gives 2, Move_To.
int opcode_at(const std::uint8_t* iptr) { return (iptr[0] >> 7) * 2 + (iptr[1] >> 7); }

void read_header(const std::uint8_t* p) {
  Header.sig = signed_8(p[0]);
  Header.nchrs = little_16(p + 1);
  Header.mystery = signed_8(p[3]);
  Header.first = signed_8(p[4]);
  Header.cdefs = little_16(p + 5);
  Header.scan_flag = signed_8(p[7]);
  Header.org_to_cap = signed_8(p[8]);
  Header.org_to_base = signed_8(p[9]);
  Header.org_to_dec = signed_8(p[10]);
  std::memcpy(Header.fntname, p + 11, sizeof Header.fntname);
  Header.unused = signed_8(p[15]);
}

// Returns the refused result itself, so a check can report and return in one statement; a text too
// long for the buffer is cut.
[[gnu::format(printf, 1, 2)]] Read_Result refuse(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(refusal, sizeof refusal, format, args);
  va_end(args);
  return Read_Result::refused;
}

// The header's own limits: a character count above 0, codes within 0..255, first below 128. A
// file that breaks them is no stroke font at all (a ROM image, a bank named by mistake): the
// refusal says so first, and then which value showed it.
Read_Result check_header(std::size_t size) {
  const int first = Header.first;
  const int nchrs = Header.nchrs;
  if (nchrs <= 0) return refuse("it is not a stroke font (its header counts %d characters)", nchrs);
  if (first < 0)
    return refuse("it is not a stroke font (its first character code %d is 128 or more)",
                  static_cast<std::uint8_t>(first));
  if (first + nchrs - 1 > 255)
    return refuse("it is not a stroke font (its character codes %d to %d run past 255)", first,
                  first + nchrs - 1);
  if (size < tables_offset + 3 * static_cast<std::size_t>(nchrs))
    return refuse("the file is shorter than its offset and width tables");
  return Read_Result::accepted;
}

// A new font fills only its own codes, so without this an earlier font's characters would still
// count as present.
void clear_tables() {
  for (int code = 0; code < 256; ++code) {
    Offset[code] = 0;
    Char_Width[code] = 0;
    Strokes[code].reset();
    Stroke_Count[code] = 0;
  }
}

void read_tables(const std::uint8_t* p) {
  const int first = Header.first;
  const int nchrs = Header.nchrs;
  for (int k = 0; k < nchrs; ++k) Offset[first + k] = little_16(p + 2 * k);
  for (int k = 0; k < nchrs; ++k) Char_Width[first + k] = signed_8(p[2 * nchrs + k]);
}

// A present character's commands must start inside the definitions and reach an End command
// before the definitions end.
Read_Result check_character(int code) {
  const int offset = Offset[code];
  if (offset < 0 || static_cast<std::size_t>(offset) >= Font_Length)
    return refuse("the offset %d of character %02x points outside the stroke definitions", offset,
                  code);
  // The bound leaves out a lone last byte: from offset 0 with Font_Length 3, only the command at 0
  // is looked at.
  for (std::size_t at = offset; at + command_size <= Font_Length; at += command_size)
    if (opcode_at(Font.get() + at) == End) return Read_Result::accepted;
  return refuse("the strokes of character %02x reach the end of the file without an End command",
                code);
}

Read_Result check_characters() {
  for (int code = Header.first; code < Header.first + Header.nchrs; ++code) {
    if (!present(code)) continue;
    const Read_Result result = check_character(code);
    if (result != Read_Result::accepted) return result;
  }
  return Read_Result::accepted;
}

}  // namespace

int decode(const std::uint8_t* iptr, std::int16_t* x, std::int16_t* y) {
  const unsigned w = iptr[0] | iptr[1] << 8;
  *x = seven_bits(w);
  *y = seven_bits(w >> 8);
  return opcode_at(iptr);
}

// Counts the commands up to End first, then allocates exactly that many records and decodes in a
// second pass. The size limit keeps the count within 16 bits: at most 65535 - 147 = 65388 bytes of
// definitions, or 32694 commands. When the allocation fails the count is still returned, so a
// caller must test the pointer.
std::int16_t unpack(const std::uint8_t* buf, int index, std::unique_ptr<Stroke[]>* new_records) {
  const std::uint8_t* commands = buf + index;
  std::int16_t count = 0;
  for (const std::uint8_t* p = commands;; p += command_size) {
    ++count;
    if (opcode_at(p) == End) break;
  }
  new_records->reset(new (std::nothrow) Stroke[count]());
  if (!*new_records) return count;
  for (std::int16_t k = 0; k < count; ++k) {
    Stroke& record = (*new_records)[k];
    record.opcode =
        static_cast<std::int8_t>(decode(commands + command_size * k, &record.x, &record.y));
  }
  return count;
}

bool present(int code) { return Offset[code] != 0 || code == Header.first; }

Read_Result read_font(const std::uint8_t* image, std::size_t size) {
  refusal[0] = '\0';
  if (size >= size_limit) return refuse("the file is 64 KiB or larger");
  if (size < tables_offset)
    return refuse("it is not a stroke font (the file is shorter than a font's header)");
  read_header(image + prefix_size);
  if (const Read_Result result = check_header(size); result != Read_Result::accepted) return result;
  clear_tables();
  read_tables(image + tables_offset);
  const std::size_t definitions = tables_offset + 3 * static_cast<std::size_t>(Header.nchrs);
  Font.reset(new (std::nothrow) std::uint8_t[size]());
  if (!Font) return Read_Result::no_memory;
  Font_Length = size - definitions;
  std::memcpy(Font.get(), image + definitions, Font_Length);
  return check_characters();
}

}  // namespace vexfont
