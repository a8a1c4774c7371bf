// Writing and reading the shape map's lines.
#include "romtools/rom_map.h"

#include <cstdio>
#include <string_view>

#include "cli/hex_address.h"
#include "g80/bank.h"
#include "g80/shape_rip.h"

namespace romtools {

namespace {

// The next word of `line` (split at spaces), taken off it.
std::string_view next_word(std::string_view& line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  const std::size_t end = line.find(' ');
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  return word;
}

bool read_decimal(std::string_view text, int& value) {
  if (text.empty() || text.size() > 2) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// Hexadecimal digits only: no 0x, no sign.
bool read_hex_word(std::string_view word, std::size_t digits, std::uint32_t& value) {
  return word.size() == digits && word.find_first_not_of("0123456789abcdefABCDEF") == word.npos &&
         cli::read_hex(word, digits, value);
}

// One shape's line after "shape"; empty, or why it is not one.
std::string read_shape_line(std::string_view line, MappedShape& shape) {
  std::uint32_t address = 0;
  if (!read_decimal(next_word(line), shape.shape) || shape.shape >= g80::shape_count)
    return "the shape number is not one of 0 to 77";
  if (next_word(line) != "at") return "'at' is missing after the shape number";
  std::string_view where = next_word(line);
  if (where.size() != 5 || where.back() != ':' || !read_hex_word(where.substr(0, 4), 4, address))
    return "the address is not four hexadecimal digits and ':'";
  shape.address = address;
  for (std::string_view word = next_word(line); !word.empty(); word = next_word(line)) {
    std::uint32_t value = 0;
    if (!read_hex_word(word, 8, value))
      return "'" + std::string(word.substr(0, 16)) +
             "' is not a record of eight hexadecimal digits";
    if (shape.records.size() == g80::most_ripped_records)
      return "more than 99 records, more than a shape holds";
    shape.records.push_back(
        {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
         static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
  }
  if (shape.records.empty()) return "the shape has no record";
  if (shape.end() > 0x10000) return "the records run past address FFFF";
  return {};
}

// A free range's line after "free": "FROM-TO", four hexadecimal digits each; empty, or why not.
std::string read_free_line(std::string_view line, MappedFree& free) {
  const std::string_view range = next_word(line);
  if (range.size() != 9 || range[4] != '-' || !read_hex_word(range.substr(0, 4), 4, free.from) ||
      !read_hex_word(range.substr(5), 4, free.to) || free.from > free.to ||
      !next_word(line).empty())
    return "not a line 'free FROM-TO' of four hexadecimal digits each, FROM not above TO";
  return {};
}

}  // namespace

std::string map_text(std::span<const MappedShape> shapes, std::span<const MappedFree> free) {
  std::string text = std::string(map_heading) + "\n";
  for (const MappedShape& shape : shapes) {
    char head[32];
    std::snprintf(head, sizeof head, "shape %d at %.4X:", shape.shape,
                  static_cast<unsigned>(shape.address));
    text += head;
    for (const g80::Record& r : shape.records) {
      char record[16];
      std::snprintf(record, sizeof record, " %.2X%.2X%.2X%.2X", r[0], r[1], r[2], r[3]);
      text += record;
    }
    text += "\n";
  }
  for (const MappedFree& f : free) {
    char line[32];
    std::snprintf(line, sizeof line, "free %.4X-%.4X\n", static_cast<unsigned>(f.from),
                  static_cast<unsigned>(f.to));
    text += line;
  }
  return text;
}

std::string read_map(std::span<const std::uint8_t> bytes, std::vector<MappedShape>& shapes,
                     std::vector<MappedFree>* free) {
  shapes.clear();
  if (free != nullptr) free->clear();
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  bool headed = false;
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!headed) {
      if (line != map_heading) return std::string("it does not start with '") + map_heading + "'";
      headed = true;
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const std::string_view kind = next_word(line);
    if (kind == "free") {
      MappedFree range{};
      const std::string why = read_free_line(line, range);
      if (!why.empty()) return where + why;
      if (free != nullptr) free->push_back(range);
      continue;
    }
    if (kind != "shape") return where + "not a line 'shape N at ADDR: RECORDS'";
    MappedShape shape;
    const std::string why = read_shape_line(line, shape);
    if (!why.empty()) return where + why;
    for (const MappedShape& other : shapes)
      if (other.shape == shape.shape)
        return where + "shape " + std::to_string(shape.shape) + " is mapped twice";
    shapes.push_back(std::move(shape));
  }
  if (!headed) return std::string("it does not start with '") + map_heading + "'";
  return {};
}

}  // namespace romtools
