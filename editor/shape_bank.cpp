// Writing and reading the 78-shape bank of a shape file.
#include "shape_bank.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "globals.h"

namespace vexdraw {

namespace {

// The copy a file is read into before it replaces the store.
int16 loaded_points[shape_count][max_points][3];
int16 loaded_counts[shape_count];

// The file's bytes, read one at a time as a stream would give them.
struct Bytes {
  std::span<const std::uint8_t> rest;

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
// Values beyond the 32-bit range are held at its ends.
bool read_number(Bytes& file, long& value) {
  int c;
  do c = file.get();
  while (c != EOF && std::isspace(c));
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = file.get();
  }
  if (c == EOF || !std::isdigit(c)) return false;
  long magnitude = 0;
  for (; c != EOF && std::isdigit(c); c = file.get())
    if (magnitude < 2147483648L) magnitude = magnitude * 10 + (c - '0');
  file.unget(c);
  if (magnitude > 2147483647L) magnitude = negative ? 2147483648L : 2147483647L;
  value = negative ? -magnitude : magnitude;
  return true;
}

enum class Block { read, file_ended, out_of_range };

Block read_block(Bytes& file, int s) {
  long count;
  if (!read_number(file, count)) return Block::file_ended;
  if (count < 0 || count > max_points) return Block::out_of_range;
  loaded_counts[s] = static_cast<int16>(count);
  for (int k = 0; k < count; ++k) {
    for (int i = 0; i < 3; ++i) {
      long value;
      if (!read_number(file, value)) return Block::file_ended;
      if (i == 2 && (value < 0 || value > 15)) return Block::out_of_range;
      loaded_points[s][k][i] = static_cast<int16>(value);
    }
  }
  return Block::read;
}

}  // namespace

std::string bank_text() {
  std::string text;
  const auto line = [&text](int value) {
    char number[16];
    text.append(number, static_cast<std::size_t>(std::snprintf(number, sizeof number, "%d\r\n", value)));
  };
  for (int s = 0; s < shape_count; ++s) {
    line(last_vector[s]);
    for (int k = 0; k < last_vector[s]; ++k)
      for (int i = 0; i < 3; ++i) line(vectorlist[s][k][i]);
  }
  return text;
}

BankRead read_bank(std::span<const std::uint8_t> bytes) {
  Bytes file{bytes};
  std::memcpy(loaded_points, vectorlist, sizeof loaded_points);
  std::memcpy(loaded_counts, last_vector, sizeof loaded_counts);
  for (int s = 0; s < shape_count; ++s) {
    const Block block = read_block(file, s);
    if (block == Block::out_of_range) return BankRead::out_of_range;
    if (block == Block::file_ended) break;
  }
  std::memcpy(vectorlist, loaded_points, sizeof loaded_points);
  std::memcpy(last_vector, loaded_counts, sizeof loaded_counts);
  return BankRead::loaded;
}

}  // namespace vexdraw
