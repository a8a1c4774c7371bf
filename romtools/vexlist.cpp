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
static_assert(romtools::listing_block * most_per_byte <= romtools::TextOutput::capacity);

files::ByteReader image;
romtools::TextOutput out;
std::int16_t counter;

// Each byte as "h'%.2X, ", a new line before every eighth.
void list_block(std::span<const std::uint8_t> bytes) {
  char* at = out.claim(bytes.size() * most_per_byte);
  for (const std::uint8_t value : bytes) {
    if (static_cast<std::uint16_t>(counter) % bytes_per_line == 0)
      at = std::copy(std::begin(line_start), std::end(line_start), at);
    *at++ = 'h';
    *at++ = '\'';
    at = romtools::put_hex_byte(at, value);
    *at++ = ',';
    *at++ = ' ';
    ++counter;
  }
  out.release(at);
}

}  // namespace

int run(int argc, char** argv) {
  counter = 0;
  return romtools::run_listing(program, usage, "G-80 Sprite ASCIItizer-- \t", argc, argv, image,
                               out, list_block);
}

}  // namespace vexlist
