// vexhex, the sprite reader: prints a binary file (a ROM image, an exported shape) as a
// hexadecimal dump, sixteen bytes a line, each line labelled with the file offset of its first
// byte as a 16-bit counter that wraps.
#include "romtools/vexhex.h"

#include <cstdint>
#include <span>

#include "cli/console_program.h"
#include "files/byte_reader.h"
#include "romtools/hex_text.h"
#include "romtools/listing_blocks.h"
#include "romtools/text_output.h"

namespace vexhex {

namespace {

constexpr cli::Program program("vexhex");

constexpr char usage[] =
    "Usage: vexhex FILE\n"
    "Prints FILE (a ROM image, an exported shape) as a hexadecimal dump: a banner line naming\n"
    "FILE, then sixteen bytes a line, each line labelled with the offset of its first byte.\n"
    "Further arguments are ignored.\n"
    "Options:\n"
    "  -h, --help  print this text\n"
    "  --version   print the version\n"
    "  --          ends the options: FILE may then start with - (vexhex -- -x.bin)\n"
    "Exit status 0 on success; 1 when FILE is missing, is an unknown option, cannot be opened\n"
    "or read, or the output fails, with a message on the error stream.\n";

constexpr std::size_t bytes_per_line = 16;
// The longest text one byte adds: a label "\n0xFFF0: " and "FF ".
constexpr std::size_t most_per_byte = 9 + 3;

files::ByteReader image;
romtools::TextOutput out;
std::int16_t counter;

// A new line's label "\n0x%.2X: " with the offset of its first byte.
char* put_label(char* at, std::uint16_t offset) {
  *at++ = '\n';
  *at++ = '0';
  *at++ = 'x';
  at = romtools::put_hex_word(at, offset);
  *at++ = ':';
  *at++ = ' ';
  return at;
}

// A byte as "%.2X ".
char* put_byte(char* at, std::uint8_t value) {
  at = romtools::put_hex_byte(at, value);
  *at++ = ' ';
  return at;
}

void dump_block(std::span<const std::uint8_t> bytes) {
  romtools::list_bytes<bytes_per_line, most_per_byte, put_label, put_byte>(out, bytes, counter);
}

}  // namespace

int run(int argc, char** argv) {
  counter = 0;
  return romtools::run_listing(program, usage, "G-80 Sprite Reader-- \t", argc, argv, image, out,
                               dump_block);
}

}  // namespace vexhex
