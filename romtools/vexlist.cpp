// vexlist, the sprite ASCIItizer: prints a binary file (a ROM image, an exported shape) as
// assembler source, one "\t.db\t" line for every eight bytes, each byte as h'XX followed by
// a comma and a space.
#include "romtools/vexlist.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "cli/console_program.h"
#include "files/byte_reader.h"
#include "romtools/hex_text.h"
#include "romtools/listing_blocks.h"
#include "romtools/text_output.h"

namespace vexlist {

namespace {

constexpr cli::Program program("vexlist");

constexpr char usage[] =
    "Usage: vexlist FILE\n"
    "Prints FILE (a ROM image, an exported shape) as assembler source: a banner line naming\n"
    "FILE, then one \".db\" line for every eight bytes, each byte as h'XX followed by \", \".\n"
    "Further arguments are ignored.\n"
    "Options:\n"
    "  -h, --help  print this text\n"
    "  --version   print the version\n"
    "  --          ends the options: FILE may then start with - (vexlist -- -x.bin)\n"
    "Exit status 0 on success; 1 when FILE is missing, is an unknown option, cannot be opened\n"
    "or read, or the output fails, with a message on the error stream.\n";

constexpr std::size_t bytes_per_line = 8;
constexpr char line_start[] = {'\n', '\t', '.', 'd', 'b', '\t'};
// The longest text one byte adds: a line start and "h'FF, ".
constexpr std::size_t most_per_byte = sizeof line_start + 6;

files::ByteReader image;
romtools::TextOutput out;
std::int16_t counter;

char* put_line_start(char* at, std::uint16_t) {
  return std::copy(std::begin(line_start), std::end(line_start), at);
}

// A byte as "h'%.2X, ".
char* put_value(char* at, std::uint8_t value) {
  *at++ = 'h';
  *at++ = '\'';
  at = romtools::put_hex_byte(at, value);
  *at++ = ',';
  *at++ = ' ';
  return at;
}

void list_block(std::span<const std::uint8_t> bytes) {
  romtools::list_bytes<bytes_per_line, most_per_byte, put_line_start, put_value>(out, bytes,
                                                                                 counter);
}

}  // namespace

int run(int argc, char** argv) {
  counter = 0;
  return romtools::run_listing(program, usage, "G-80 Sprite ASCIItizer-- \t", argc, argv, image,
                               out, list_block);
}

}  // namespace vexlist
