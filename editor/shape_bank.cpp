// Writing and reading the 78-shape bank of a shape file.
#include "shape_bank.h"

#include <cctype>
#include <cstring>

#include "globals.h"

namespace vexdraw {

namespace {

// The copy a file is read into before it replaces the store.
int16 loaded_points[shape_count][max_points][3];
int16 loaded_counts[shape_count];

// One formatted decimal read: white space skipped, an optional sign, at least one digit.
// Values beyond the 32-bit range are held at its ends.
bool read_number(std::FILE* file, long& value) {
  int c;
  do c = std::fgetc(file);
  while (c != EOF && std::isspace(c));
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::fgetc(file);
  }
  if (c == EOF || !std::isdigit(c)) return false;
  long magnitude = 0;
  for (; c != EOF && std::isdigit(c); c = std::fgetc(file))
    if (magnitude < 2147483648L) magnitude = magnitude * 10 + (c - '0');
  if (c != EOF) std::ungetc(c, file);
  if (magnitude > 2147483647L) magnitude = negative ? 2147483648L : 2147483647L;
  value = negative ? -magnitude : magnitude;
  return true;
}

enum class Block { read, file_ended, out_of_range };

Block read_block(std::FILE* file, int s) {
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

void write_bank(SaveFile& save) {
  for (int s = 0; s < shape_count; ++s) {
    save_text(save, "%d\r\n", last_vector[s]);
    for (int k = 0; k < last_vector[s]; ++k)
      for (int i = 0; i < 3; ++i) save_text(save, "%d\r\n", vectorlist[s][k][i]);
  }
}

BankRead read_bank(std::FILE* file) {
  std::memcpy(loaded_points, vectorlist, sizeof loaded_points);
  std::memcpy(loaded_counts, last_vector, sizeof loaded_counts);
  for (int s = 0; s < shape_count; ++s) {
    const Block block = read_block(file, s);
    if (block == Block::out_of_range) return BankRead::out_of_range;
    if (block == Block::file_ended) break;
  }
  if (std::ferror(file)) return BankRead::read_error;
  std::memcpy(vectorlist, loaded_points, sizeof loaded_points);
  std::memcpy(last_vector, loaded_counts, sizeof loaded_counts);
  return BankRead::loaded;
}

}  // namespace vexdraw
