// Writing and reading the 78-shape bank of a shape file.
#include "g80/bank_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

namespace g80 {

namespace {

// The file's bytes, read one at a time as a stream would give them.
struct Bytes {
  std::span<const std::uint8_t> rest;
  std::size_t number_start = 0;  // how many bytes were left when the last number read began

  int get() {
    if (rest.empty()) return EOF;
    const int c = rest.front();
    rest = rest.subspan(1);
    return c;
  }
  void unget(int c) {
    if (c != EOF) rest = {rest.data() - 1, rest.size() + 1};
  }
};

// One formatted decimal read: white space skipped, an optional sign, at least one digit.
// Values beyond the 32-bit range are held at its ends (64-bit arithmetic, so that this holds where
// long has 32 bits too, as in the web build).
bool read_number(Bytes& file, std::int64_t& value) {
  file.number_start = file.rest.size();
  int c;
  do c = file.get();
  while (c != EOF && std::isspace(c));
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = file.get();
  }
  if (c == EOF || !std::isdigit(c)) return false;
  std::int64_t magnitude = 0;
  for (; c != EOF && std::isdigit(c); c = file.get())
    if (magnitude < 2147483648) magnitude = magnitude * 10 + (c - '0');
  file.unget(c);
  if (magnitude > 2147483647) magnitude = negative ? 2147483648 : 2147483647;
  value = negative ? -magnitude : magnitude;
  return true;
}

enum class Block { read, file_ended, out_of_range };

constexpr std::size_t most_stop_text = 40;

bool printable(std::uint8_t c) { return c >= 0x20 && c <= 0x7E; }

// The line of the first byte that is not white space from where the failed number read began,
// or line 0 when only white space was left.
BankStop stop_at(std::span<const std::uint8_t> bytes, const Bytes& file) {
  std::size_t at = bytes.size() - file.number_start;
  while (at < bytes.size() && std::isspace(bytes[at])) ++at;
  if (at == bytes.size()) return {};
  BankStop stop;
  stop.line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + at, '\n'));
  std::size_t start = at;
  while (start > 0 && bytes[start - 1] != '\n') --start;
  std::size_t end = at;
  while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
  stop.text = shown_text(bytes.subspan(start, end - start));
  return stop;
}

Block read_block(Bytes& file, Bank& loaded, int s) {
  std::int64_t count;
  if (!read_number(file, count)) return Block::file_ended;
  if (count < 0 || count > max_points) return Block::out_of_range;
  loaded.counts[s] = static_cast<std::int16_t>(count);
  for (int k = 0; k < count; ++k) {
    for (int i = 0; i < 3; ++i) {
      std::int64_t value;
      if (!read_number(file, value)) return Block::file_ended;
      if (i == 2 && (value < 0 || value > max_colour)) return Block::out_of_range;
      loaded.points[s][k][i] = static_cast<std::int16_t>(value);
    }
  }
  return Block::read;
}

void append_line(std::string& text, int value, LineEnd end) {
  char number[16];
  const int length =
      std::snprintf(number, sizeof number, end == LineEnd::crlf ? "%d\r\n" : "%d\n", value);
  text.append(number, static_cast<std::size_t>(length));
}

void append_point(std::string& text, int x, int y, int colour, LineEnd end) {
  append_line(text, x, end);
  append_line(text, y, end);
  append_line(text, colour, end);
}

}  // namespace

std::string count_line(int count, LineEnd end) {
  std::string text;
  append_line(text, count, end);
  return text;
}

std::string point_lines(int x, int y, int colour, LineEnd end) {
  std::string text;
  append_point(text, x, y, colour, end);
  return text;
}

std::string bank_text(const Bank& bank) {
  std::string text;
  for (int s = 0; s < shape_count; ++s) {
    append_line(text, bank.counts[s], LineEnd::crlf);
    for (int k = 0; k < bank.counts[s]; ++k) {
      const std::int16_t* p = bank.points[s][k];
      append_point(text, p[0], p[1], p[2], LineEnd::crlf);
    }
  }
  return text;
}

BankRead read_bank(std::span<const std::uint8_t> bytes, Bank& bank, BankStop* stop) {
  Bytes file{bytes};
  Bank loaded = bank;
  if (stop != nullptr) *stop = {};
  for (int s = 0; s < shape_count; ++s) {
    const Block block = read_block(file, loaded, s);
    if (block == Block::out_of_range) return BankRead::out_of_range;
    if (block == Block::file_ended) {
      if (stop != nullptr) *stop = stop_at(bytes, file);
      break;
    }
  }
  bank = loaded;
  return BankRead::loaded;
}

bool holds_bank_text(std::span<const std::uint8_t> bytes) {
  const bool text_only = std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t c) {
    return printable(c) || c == '\t' || c == '\r' || c == '\n';
  });
  Bytes file{bytes};
  std::int64_t first_count;
  return text_only && read_number(file, first_count);
}

bool holds_only_numbers(std::span<const std::uint8_t> file) {
  bool digit = false;
  for (const std::uint8_t byte : file) {
    if (std::isdigit(byte))
      digit = true;
    else if (!std::isspace(byte) && byte != '+' && byte != '-')
      return false;
  }
  return digit;
}

std::string stop_message(const char* name, const BankStop& stop) {
  std::string text = std::string(name) + ": not a shape bank: line " + std::to_string(stop.line) +
                     " is '" + stop.text + "', not a number";
  // The font converter writing to standard output puts its banner and progress lines among the
  // numbers.
  if (stop.text.starts_with("Borland to G-80") || stop.text.starts_with("Converting: "))
    text += "; was it written by vexfont to standard output? name an output file instead";
  return text;
}

std::string shown_text(std::span<const std::uint8_t> line) {
  std::string text;
  for (const std::uint8_t c : line) {
    char escaped[5] = {static_cast<char>(c), '\0'};
    if (!printable(c)) std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
    const std::string_view piece = escaped;
    if (text.size() + piece.size() > most_stop_text) break;
    text += piece;
  }
  return text;
}

}  // namespace g80
