// vexprobe, the sprite scanner: asks for a ROM image and the ROM address of its first byte,
// takes the file as a run of 4-byte G-80 vector records and prints the address after each
// record whose end-of-shape flag is set, that is, where the next shape begins.
#include "romtools/vexprobe.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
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
// The text of one shape start, "\n0x" and up to four digits, is written as one 8-byte word.
constexpr std::size_t most_per_record = sizeof(std::uint64_t);
static_assert((romtools::listing_block / record_size + 1) * most_per_record <=
              romtools::TextOutput::capacity);
static_assert(std::endian::native == std::endian::little, "the text words are little-endian");

// The text of a start is "\n0x" and the address as printf's "%.2X" gives it: two, three or four
// digits. The starts of one run of 256 addresses share all but the last two digits, so the text
// is the run's part ORed with the last two digits from a table, placed for the run's length.
constexpr std::uint64_t prefix = '\n' | '0' << 8 | 'x' << 16;

constexpr std::uint64_t character(char c) { return static_cast<std::uint8_t>(c); }

// [n][value]: the two digits of `value` where they go in a text of 2 + n digits.
constexpr std::array<std::array<std::uint64_t, 256>, 3> last_digits = [] {
  std::array<std::array<std::uint64_t, 256>, 3> digits{};
  for (std::size_t n = 0; n < 3; ++n) {
    for (std::size_t value = 0; value < 256; ++value) {
      const std::size_t at = 8 * (3 + n);
      digits[n][value] = character(romtools::hex_pair[value][0]) << at |
                         character(romtools::hex_pair[value][1]) << (at + 8);
    }
  }
  return digits;
}();

struct RunText {
  std::uint64_t shared;  // "\n0x" and the digits before the last two, from the low byte up
  const std::array<std::uint64_t, 256>& last;
  std::ptrdiff_t length;
};

RunText run_text(std::uint8_t high) {
  if (high > 0xF)
    return {prefix | character(romtools::hex_pair[high][0]) << 24 |
                character(romtools::hex_pair[high][1]) << 32,
            last_digits[2], 7};
  if (high > 0) return {prefix | character(romtools::hex_digit[high]) << 24, last_digits[1], 6};
  return {prefix, last_digits[0], 5};
}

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
// address after its record. The text is stored after every record, as one word, and kept (the
// output moves past it) only when the record is flagged, so the loop has no branch on the flag,
// which on arbitrary bytes would be mispredicted half the time.
void scan_block(std::span<const std::uint8_t> bytes) {
  const auto first = static_cast<std::uint16_t>(address);
  char* at = out.claim((bytes.size() / record_size + 1) * most_per_record);
  std::size_t i = g80::first_record_offset(first);
  while (i < bytes.size()) {
    const auto start = static_cast<std::uint16_t>(first + i + record_size);
    const RunText text = run_text(static_cast<std::uint8_t>(start >> 8));
    // The records whose starts share the high byte.
    const std::size_t run = (256 - (start & 0xFF) + record_size - 1) / record_size;
    const std::size_t end = std::min(bytes.size(), i + run * record_size);
    std::size_t low = start & 0xFF;  // up to 0xFF: the run ends before it wraps
#pragma GCC unroll 4
    for (; i < end; i += record_size, low += record_size) {
      const std::uint64_t word = text.shared | text.last[low];
      std::memcpy(at, &word, sizeof word);
      at += text.length & g80::end_mask(bytes[i]);
    }
  }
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
