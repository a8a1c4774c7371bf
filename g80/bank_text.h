// The shape file's text form: 78 blocks of a count and the x, y and colour of each point in use,
// one signed decimal per line. The editor ends its lines with CR LF; reading takes any white
// space between the numbers.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "g80/bank.h"

namespace g80 {

// How the lines of a shape file end: CR LF as the editor saves, or LF alone, as the font
// converter writes its shapes.
enum class LineEnd { crlf, lf };

// The lines a shape's block is made of: its count, then three lines for each point. They are
// written one at a time by a writer whose blocks are not a bank's (the font converter's).
std::string count_line(int count, LineEnd end = LineEnd::crlf);
std::string point_lines(int x, int y, int colour, LineEnd end = LineEnd::crlf);

// The whole bank as the text of a shape file, with CR LF.
std::string bank_text(const Bank& bank);

enum class BankRead {
  loaded,        // the bank now holds what the file supplied (a short file: the rest as it was)
  out_of_range,  // a count outside 0..100 or a colour outside 0..15: the bank is unchanged
};

// Where a read stopped before the bytes ended: the first line holding something other than the
// number that was due there. `line` is 0 when the bytes simply ended (or all shapes were read).
struct BankStop {
  int line = 0;  // counted from 1
  // That line without its line end, each byte outside printable ASCII shown as \xHH, cut to 40
  // characters of that text.
  std::string text;
};

// Reads a bank from a file's bytes into a copy of `bank` and takes it over only when every
// count and colour read is in range. Once the bytes end or hold a non-number, nothing more is
// read; the line of that non-number goes to `stop` when one is given.
BankRead read_bank(std::span<const std::uint8_t> file, Bank& bank, BankStop* stop = nullptr);

// Whether a file's bytes can be a shape bank at all: its first value, the first shape's count, is
// a number, and it holds no byte but printable ASCII, tabs and line ends. A ROM image is not, nor
// is an empty file. (A file that is gives a read that may still stop at a line of text.)
bool holds_bank_text(std::span<const std::uint8_t> file);

// Whether `file` holds nothing but signed decimal numbers and white space, and at least one
// digit: the text of a bank, which no ROM image is taken for.
bool holds_only_numbers(std::span<const std::uint8_t> file);

// Text read from a file as a message can show it: each byte outside printable ASCII as \xHH (a
// NUL would end the message, a control byte would move the cursor), cut to 40 characters of the
// escaped text without splitting an escape.
std::string shown_text(std::span<const std::uint8_t> text);

// The message for a bank that stopped at `stop`: "NAME: not a shape bank: line N is 'TEXT', not
// a number", with the likely cause when the line is the font converter's console output.
std::string stop_message(const char* name, const BankStop& stop);

}  // namespace g80
