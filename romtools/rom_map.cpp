// Writing and reading the shape map's lines.
#include "romtools/rom_map.h"

#include <cstdio>
#include <string_view>

#include "cli/hex_address.h"
#include "g80/bank_text.h"
#include "g80/shape_rip.h"

namespace romtools {

namespace {

// The next word of `line` (split at spaces), taken off it.
std::string_view next_word(std::string_view& line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  // At the end of the line `end` is npos, which substr takes as "the rest" but remove_prefix must
  // not be given, so the whole size is removed instead. A line used up, or of spaces only, yields
  // an empty word, which callers take as the end.
  const std::size_t end = line.find(' ');
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  return word;
}

// The word as a message shows it, cut to 16 bytes and escaped.
std::string shown(std::string_view word) {
  word = word.substr(0, 16);
  return g80::shown_text({reinterpret_cast<const std::uint8_t*>(word.data()), word.size()});
}

// Unsigned decimal digits, at most `digits` of them.
bool read_decimal(std::string_view text, std::size_t digits, int& value) {
  if (text.empty() || text.size() > digits) return false;
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// A signed decimal that fits 16 bits.
bool read_coordinate(std::string_view text, std::int16_t& value) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  int magnitude = 0;
  if (!read_decimal(text, 5, magnitude) || magnitude > (negative ? 32768 : 32767)) return false;
  value = static_cast<std::int16_t>(negative ? -magnitude : magnitude);
  return true;
}

// Hexadecimal digits only: no 0x, no sign.
bool read_hex_word(std::string_view word, std::size_t digits, std::uint32_t& value) {
  // The length and digit checks come first, so that a sign, a prefix or a short word is refused
  // here whatever cli::read_hex would accept.
  return word.size() == digits && word.find_first_not_of("0123456789abcdefABCDEF") == word.npos &&
         cli::read_hex(word, digits, value);
}

// The number and ':' of a shape's points line after "points"; empty, or why it is not one.
std::string read_points_line(std::string_view line, std::vector<MappedShape>& shapes) {
  const std::string_view head = next_word(line);
  int number = 0;
  if (!head.ends_with(':') || !read_decimal(head.substr(0, head.size() - 1), 2, number))
    return "not a line 'points N: X,Y,C ...'";
  MappedShape* shape = nullptr;
  for (MappedShape& s : shapes)
    if (s.shape == number) shape = &s;
  if (shape == nullptr) return "points of shape " + std::to_string(number) + ", not mapped above";
  if (!shape->points.empty())
    return "the points of shape " + std::to_string(number) + " are given twice";
  for (std::string_view word = next_word(line); !word.empty(); word = next_word(line)) {
    MapPoint point{};
    std::string_view rest = word;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::size_t comma = i < 2 ? rest.find(',') : rest.size();
      if (comma == std::string_view::npos || !read_coordinate(rest.substr(0, comma), point[i]))
        return "'" + shown(word) + "' is not a point X,Y,COLOUR of decimal numbers";
      rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    if (shape->points.size() == static_cast<std::size_t>(g80::max_points))
      return "more than 100 points, more than a shape holds";
    shape->points.push_back(point);
  }
  if (shape->points.size() != shape->records.size() + 1)
    return "shape " + std::to_string(number) + " has " + std::to_string(shape->records.size()) +
           " records, so " + std::to_string(shape->records.size() + 1) + " points, not " +
           std::to_string(shape->points.size());
  return {};
}

// One shape's line after "shape"; empty, or why it is not one. `roomed`: the second version,
// whose lines give the room.
std::string read_shape_line(std::string_view line, bool roomed, MappedShape& shape) {
  std::uint32_t address = 0;
  if (!read_decimal(next_word(line), 2, shape.shape) || shape.shape >= g80::shape_count)
    return "the shape number is not one of 0 to 77";
  if (next_word(line) != "at") return "'at' is missing after the shape number";
  if (roomed) {
    if (!read_hex_word(next_word(line), 4, address))
      return "the address is not four hexadecimal digits";
    const std::string_view room = (next_word(line) == "room") ? next_word(line) : "";
    if (!room.ends_with(':') || !read_decimal(room.substr(0, room.size() - 1), 2, shape.room))
      return "the room is not 'room', a number of records and ':'";
  } else {
    const std::string_view where = next_word(line);
    if (where.size() != 5 || where.back() != ':' || !read_hex_word(where.substr(0, 4), 4, address))
      return "the address is not four hexadecimal digits and ':'";
  }
  shape.address = address;
  for (std::string_view word = next_word(line); !word.empty(); word = next_word(line)) {
    std::uint32_t value = 0;
    if (!read_hex_word(word, 8, value))
      return "'" + shown(word) + "' is not a record of eight hexadecimal digits";
    if (shape.records.size() == g80::most_ripped_records)
      return "more than 99 records, more than a shape holds";
    shape.records.push_back(
        {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
         static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
  }
  if (shape.records.empty()) return "the shape has no record";
  if (!roomed) shape.room = static_cast<int>(shape.records.size());
  if (shape.room < static_cast<int>(shape.records.size()) || shape.room > g80::most_ripped_records)
    return "a room of " + std::to_string(shape.room) + " records does not hold its " +
           std::to_string(shape.records.size());
  if (shape.room_end() > 0x10000) return "the records run past address FFFF";
  return {};
}

bool overlaps(std::uint32_t from, std::uint32_t to, std::uint32_t other_from,
              std::uint32_t other_to) {
  return from < other_to && other_from < to;
}

// A free line after "free"; empty, or why it is not one. It may not overlap a shape's room or
// another range.
std::string read_free_line(std::string_view line, const std::vector<MappedShape>& shapes,
                           std::vector<FreeRange>& free) {
  const std::string_view range = next_word(line);
  FreeRange f{};
  if (range.size() != 9 || range[4] != '-' || !read_hex_word(range.substr(0, 4), 4, f.from) ||
      !read_hex_word(range.substr(5), 4, f.to) || f.from > f.to || !next_word(line).empty())
    return "not a line 'free FROM-TO' of two four-digit hexadecimal addresses, FROM not above TO";
  char text[64];
  for (const MappedShape& s : shapes)
    if (overlaps(f.from, f.to + 1, s.address, s.room_end())) {
      std::snprintf(text, sizeof text, "free %.4X-%.4X overlaps the room of shape %d",
                    static_cast<unsigned>(f.from), static_cast<unsigned>(f.to), s.shape);
      return text;
    }
  for (const FreeRange& other : free)
    if (overlaps(f.from, f.to + 1, other.from, other.to + 1)) {
      std::snprintf(text, sizeof text, "free %.4X-%.4X overlaps free %.4X-%.4X",
                    static_cast<unsigned>(f.from), static_cast<unsigned>(f.to),
                    static_cast<unsigned>(other.from), static_cast<unsigned>(other.to));
      return text;
    }
  free.push_back(f);
  return {};
}

}  // namespace

MappedShape mapped_shape(int s, std::uint32_t address, std::vector<g80::Record> records,
                         const g80::Bank& bank) {
  MappedShape shape{s, address, std::move(records)};
  shape.room = static_cast<int>(shape.records.size());
  for (int k = 0; k < bank.counts[s]; ++k)
    shape.points.push_back({bank.points[s][k][0], bank.points[s][k][1], bank.points[s][k][2]});
  return shape;
}

std::string map_text(std::span<const MappedShape> shapes, std::span<const FreeRange> free) {
  std::string text = std::string(map_heading) + "\n";
  for (const MappedShape& shape : shapes) {
    char word[48];
    std::snprintf(word, sizeof word, "shape %d at %.4X room %d:", shape.shape,
                  static_cast<unsigned>(shape.address), shape.room);
    text += word;
    for (const g80::Record& r : shape.records) {
      std::snprintf(word, sizeof word, " %.2X%.2X%.2X%.2X", r[0], r[1], r[2], r[3]);
      text += word;
    }
    text += "\n";
    if (shape.points.empty()) continue;
    text += "points " + std::to_string(shape.shape) + ":";
    for (const MapPoint& p : shape.points) {
      std::snprintf(word, sizeof word, " %d,%d,%d", p[0], p[1], p[2]);
      text += word;
    }
    text += "\n";
  }
  for (const FreeRange& f : free) {
    char line[32];
    std::snprintf(line, sizeof line, "free %.4X-%.4X\n", static_cast<unsigned>(f.from),
                  static_cast<unsigned>(f.to));
    text += line;
  }
  return text;
}

std::string read_map(std::span<const std::uint8_t> bytes, std::vector<MappedShape>& shapes,
                     std::vector<FreeRange>& free) {
  shapes.clear();
  free.clear();
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::string not_a_map =
      std::string("it does not start with '") + map_heading + "' or '" + first_map_heading + "'";
  bool headed = false, second_version = false;
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!headed) {
      if (line != map_heading && line != first_map_heading) return not_a_map;
      headed = true;
      second_version = line == map_heading;
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const std::string_view kind = next_word(line);
    std::string why;
    if (second_version && kind == "points") {
      why = read_points_line(line, shapes);
    } else if (second_version && kind == "free") {
      why = read_free_line(line, shapes, free);
    } else if (kind == "shape") {
      if (!free.empty()) return where + "a shape after the free ranges";
      MappedShape shape;
      why = read_shape_line(line, second_version, shape);
      for (const MappedShape& other : shapes)
        if (why.empty() && other.shape == shape.shape)
          why = "shape " + std::to_string(shape.shape) + " is mapped twice";
      if (why.empty()) shapes.push_back(std::move(shape));
    } else {
      why = second_version ? "not a line 'shape N at ADDR room R: RECORDS', 'points' or 'free'"
                           : "not a line 'shape N at ADDR: RECORDS'";
    }
    if (!why.empty()) return where + why;
  }
  if (!headed) return not_a_map;
  return {};
}

std::string map_name_beside(std::string_view bank_file) {
  if (bank_file.ends_with(".g80")) bank_file.remove_suffix(4);
  return std::string(bank_file) + ".map";
}

}  // namespace romtools
