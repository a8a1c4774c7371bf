// vexprobe, the sprite scanner: asks for a ROM image and the ROM address of its first byte,
// takes the file as a run of 4-byte G-80 vector records and prints the address after each
// record whose end-of-shape flag is set, that is, where the next shape begins.
#include "romtools/vexprobe.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "cli/file_arguments.h"
#include "files/byte_reader.h"
#include "g80/shape_starts.h"
#include "romtools/hex_text.h"
#include "romtools/listing_blocks.h"
#include "romtools/text_output.h"
#include "romtools/tool_end.h"

namespace vexprobe {

char filename[name_length + 1];
std::int16_t address;

namespace {

using g80::record_size;
// The text of one shape start: "\n0x" and up to four digits.
constexpr std::size_t most_per_record = 7;
static_assert((romtools::listing_block / record_size + 1) * most_per_record <=
              romtools::TextOutput::capacity);

constexpr cli::Program program("vexprobe");

constexpr char usage[] =
    "Usage: vexprobe\n"
    "Asks for the name of a ROM image and for the ROM address of its first byte (hexadecimal,\n"
    "0x allowed; 0 when none is given), takes the file as a run of 4-byte G-80 vector records\n"
    "and prints the address after each record with the end-of-shape flag: where each shape\n"
    "begins, 0x00 first. The answers can come from standard input:\n"
    "  echo 'rom.bin 0' | vexprobe\n"
    "Arguments other than the options below are ignored.\n"
    "Options:\n"
    "  -h, --help  print this text\n"
    "  --version   print the version\n"
    "Exit status 0 on success; 1 when no name is given, the file cannot be opened or read, or\n"
    "the output fails, with a message on the error stream.\n";

files::ByteReader image;
romtools::TextOutput out;

enum class Answer { given, missing, too_long };

int skip_space() {
  int c;
  do c = std::getchar();
  while (c != EOF && std::isspace(c));
  return c;
}

// One whitespace-delimited word into `filename`; a word longer than the buffer is refused.
Answer read_name() {
  int c = skip_space();
  if (c == EOF) return Answer::missing;
  std::size_t length = 0;
  for (; c != EOF && !std::isspace(c); c = std::getchar()) {
    if (length == name_length) return Answer::too_long;
    filename[length++] = static_cast<char>(c);
  }
  filename[length] = '\0';
  return Answer::given;
}

int hex_value(int c) { return std::isdigit(c) ? c - '0' : std::toupper(c) - 'A' + 10; }

// A hexadecimal number, optionally signed and with a 0x prefix, taken modulo 65536. Without
// digits the address stays as it is.
void read_address() {
  int c = skip_space();
  const bool negative = c == '-';
  if (c == '-' || c == '+') c = std::getchar();
  if (c == '0') {
    c = std::getchar();
    if (c == 'x' || c == 'X') c = std::getchar();
  }
  std::uint16_t value = 0;
  for (; c != EOF && std::isxdigit(c); c = std::getchar())
    value = static_cast<std::uint16_t>(value * 16 + hex_value(c));
  if (negative) value = static_cast<std::uint16_t>(-value);
  address = static_cast<std::int16_t>(value);
}

void prompt(std::string_view text) {
  out.put(text);
  out.flush();
}

int refuse(const char* message) {
  romtools::end_output(out);
  std::fputs(message, stderr);
  return romtools::status_failed;
}

// The bytes at addresses that are multiples of 4 begin records; each flagged one prints the
// address after its record.
void scan_block(std::span<const std::uint8_t> bytes) {
  const auto first = static_cast<std::uint16_t>(address);
  char* at = out.claim((bytes.size() / record_size + 1) * most_per_record);
  g80::for_each_shape_start(bytes, first, [&at](std::uint16_t start) {
    *at++ = '\n';
    *at++ = '0';
    *at++ = 'x';
    at = romtools::put_hex_word(at, start);
  });
  out.release(at);
  address = static_cast<std::int16_t>(first + bytes.size());
}

void scan() { romtools::for_each_block(image, out, scan_block); }

}  // namespace

int probe() {
  if (!image.open(filename)) return romtools::end_open_failed(out, program, filename, errno);
  out.put("0x00");
  scan();
  return romtools::end_listing(out, image, program, filename);
}

int run(int argc, char** argv) {
  cli::FileArguments arguments;  // asked for, not taken from here: any but an option are ignored
  if (const std::optional<int> ended =
          cli::read_file_arguments(program, usage, argc, argv, arguments))
    return *ended;
  filename[0] = '\0';
  address = 0;
  out.put("G-80 Sprite scanner-- \t");
  prompt("\nEnter file name: ");
  switch (read_name()) {
    case Answer::missing:
      return refuse("No file name given... Exiting.\n");
    case Answer::too_long:
      return refuse("File name longer than 79 characters... Exiting.\n");
    case Answer::given:
      break;
  }
  prompt("Enter start address: ");
  read_address();
  return probe();
}

}  // namespace vexprobe
