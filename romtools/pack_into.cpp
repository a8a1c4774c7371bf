// vexpack --into: the bank's shapes put back into the image they were ripped from. The map says
// where each came from and what its bytes were; a shape whose e encoding is that of the points
// vexrip made of those bytes is unchanged (moving it whole changes nothing) and keeps them, so
// an unchanged rip gives the image back byte for byte. A changed shape is written in its own
// room; the shapes the map does not name go into the free ranges. Every refusal comes before
// anything is written.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/console_program.h"
#include "files/whole_file.h"
#include "g80/bank_text.h"
#include "g80/shape_records.h"
#include "g80/shape_rip.h"
#include "romtools/rom_map.h"
#include "romtools/vexpack.h"

namespace vexpack {

namespace {

constexpr cli::Program program("vexpack");

constexpr std::size_t most_image_bytes = 65536;
constexpr std::size_t most_map_bytes = 1 << 20;  // a full map is about 80 KB

bool read_image() {
  const files::WholeFile file = files::read_whole(into_name, most_image_bytes, files::Kinds::any);
  if (!file.read()) return program.fail_file(into_name, file.error), false;
  if (file.longer)
    return program.fail(
               "%s is longer than %zu bytes, more than a ROM address space holds; "
               "nothing was written",
               into_name, most_image_bytes),
           false;
  if (file.bytes.empty() || g80::holds_only_numbers(file.bytes))
    return program.fail("%s is %s, not a ROM image; nothing was written", into_name,
                        file.bytes.empty() ? "empty" : "a text of numbers (a shape bank?)"),
           false;
  image = file.bytes;
  return true;
}

// Whether the image holds the mapped shape's bytes at its address (which lies inside it).
bool holds(const romtools::MappedShape& m) {
  std::size_t at = m.address;
  for (const g80::Record& r : m.records) {
    if (!std::equal(r.begin(), r.end(), image.begin() + static_cast<std::ptrdiff_t>(at)))
      return false;
    at += g80::record_size;
  }
  return true;
}

// The map, each of its shapes checked against the image it was made from.
bool read_map_file(std::vector<romtools::MappedShape>& map) {
  const files::WholeFile file = files::read_whole(map_name, most_map_bytes, files::Kinds::any);
  if (!file.read()) return program.fail_file(map_name, file.error), false;
  const std::string why =
      file.longer ? "it is longer than any map" : romtools::read_map(file.bytes, map);
  if (!why.empty())
    return program.fail("%s is not a shape map: %s; nothing was written", map_name, why.c_str()),
           false;
  for (const romtools::MappedShape& m : map) {
    if (m.end() > image.size())
      return program.fail(
                 "shape %d at %.4X: the map's records run past the end of %s (%zu "
                 "bytes); nothing was written",
                 m.shape, m.address, into_name, image.size()),
             false;
    if (!holds(m))
      return program.fail(
                 "shape %d at %.4X: %s does not hold the map's bytes there, it is not "
                 "the image the map was made from; nothing was written",
                 m.shape, m.address, into_name),
             false;
  }
  return true;
}

bool same_records(const g80::ShapeRecords& a, const g80::ShapeRecords& b) {
  return a.count == b.count && std::equal(a.begin(), a.end(), b.begin());
}

// The shape's records now, or none when it is as vexrip made it.
bool changed(const romtools::MappedShape& m, g80::ShapeRecords& now) {
  static g80::Bank ripped;  // one shape of it is used; static, as a bank is large
  g80::rip_shape(m.records).place(ripped, 0);
  now = g80::shape_records(bank, m.shape);
  return !same_records(now, g80::shape_records(ripped, 0));
}

bool overlaps(std::uint32_t from, std::uint32_t to, std::uint32_t other_from,
              std::uint32_t other_to) {
  return from < other_to && other_from < to;
}

void write_records(std::uint32_t at, const g80::ShapeRecords& records) {
  for (const g80::Record& r : records) {
    std::copy(r.begin(), r.end(), image.begin() + at);
    at += g80::record_size;
  }
}

std::vector<g80::Record> records_of(const g80::ShapeRecords& list) {
  return {list.begin(), list.end()};
}

// Each changed shape written in its own room, when it fits and shares no byte.
bool put_back(std::vector<romtools::MappedShape>& map) {
  for (romtools::MappedShape& m : map) {
    g80::ShapeRecords now{};
    if (!changed(m, now)) continue;
    const char* refusal = nullptr;
    char why[160];
    if (now.count == 0) {
      refusal = "it has no vector now, and a shape cannot be taken out of the image";
    } else if (now.count > static_cast<int>(m.records.size())) {
      std::snprintf(why, sizeof why, "it needs %d records, more than the %zu of its room",
                    now.count, m.records.size());
      refusal = why;
    } else {
      for (const romtools::MappedShape& other : map) {
        if (&other == &m || !overlaps(m.address, m.end(), other.address, other.end())) continue;
        std::snprintf(why, sizeof why,
                      "its bytes are shared with shape %d at %.4X, which it "
                      "would overwrite",
                      other.shape, other.address);
        refusal = why;
        break;
      }
    }
    if (refusal != nullptr)
      return program.fail(
                 "shape %d at %.4X is changed but cannot be written: %s; nothing was "
                 "written",
                 m.shape, m.address, refusal),
             false;
    write_records(m.address, now);
    warn_wraps(m.shape);
    m.records = records_of(now);
  }
  return true;
}

// The free ranges inside the image and clear of the mapped shapes' bytes and of each other.
bool check_free(const std::vector<romtools::MappedShape>& map) {
  for (std::size_t i = 0; i < free_ranges.size(); ++i) {
    const FreeRange& f = free_ranges[i];
    if (f.to >= image.size())
      return program.fail(
                 "--free %.4X-%.4X passes the end of %s (%zu bytes); the image does not "
                 "grow; nothing was written",
                 f.from, f.to, into_name, image.size()),
             false;
    for (const romtools::MappedShape& m : map)
      if (overlaps(f.from, f.to + 1, m.address, m.end()))
        return program.fail(
                   "--free %.4X-%.4X overlaps shape %d at %.4X of the map; nothing was "
                   "written",
                   f.from, f.to, m.shape, m.address),
               false;
    for (std::size_t j = 0; j < i; ++j)
      if (overlaps(f.from, f.to + 1, free_ranges[j].from, free_ranges[j].to + 1))
        return program.fail("--free %.4X-%.4X overlaps --free %.4X-%.4X; nothing was written",
                            f.from, f.to, free_ranges[j].from, free_ranges[j].to),
               false;
  }
  return true;
}

// The bank's shapes with vectors that the map does not name, back to back in the free ranges,
// in shape order: each goes where the last one ended, or to the next range when it does not fit
// there.
bool place_new(std::vector<romtools::MappedShape>& map) {
  if (!check_free(map)) return false;
  std::size_t range = 0;
  std::uint32_t at = free_ranges.empty() ? 0 : free_ranges[0].from;
  const std::size_t mapped = map.size();
  for (int s = 0; s < shape_count; ++s) {
    const auto named = [s](const romtools::MappedShape& m) { return m.shape == s; };
    if (std::any_of(map.begin(), map.begin() + static_cast<std::ptrdiff_t>(mapped), named))
      continue;
    const g80::ShapeRecords list = g80::shape_records(bank, s);
    if (list.count == 0) continue;
    const std::uint32_t size = g80::record_size * static_cast<std::uint32_t>(list.count);
    while (range < free_ranges.size() && at + size > free_ranges[range].to + 1) {
      if (++range < free_ranges.size()) at = free_ranges[range].from;
    }
    if (range == free_ranges.size())
      return program.fail("shape %d (%d records) is not in %s and %s; nothing was written", s,
                          list.count, map_name,
                          free_ranges.empty()
                              ? "no --free range is given for it"
                              : "does not fit in what is left of the --free ranges"),
             false;
    write_records(at, list);
    warn_wraps(s);
    map.push_back({s, at, records_of(list)});
    at += size;
  }
  return true;
}

void fill_table(std::vector<romtools::MappedShape> map) {
  std::sort(map.begin(), map.end(),
            [](const romtools::MappedShape& a, const romtools::MappedShape& b) {
              return a.shape < b.shape;
            });
  packed_count = 0;
  for (const romtools::MappedShape& m : map) {
    packed_shape[packed_count] = static_cast<std::int16_t>(m.shape);
    packed_start[packed_count] = static_cast<std::uint16_t>(base + m.address);
    packed_records[packed_count] = static_cast<std::int16_t>(m.records.size());
    ++packed_count;
  }
}

}  // namespace

bool pack_into(std::string& new_map) {
  std::vector<romtools::MappedShape> map;
  if (!read_image() || !read_map_file(map) || !put_back(map) || !place_new(map)) return false;
  fill_table(map);
  new_map = romtools::map_text(map);
  return true;
}

}  // namespace vexpack
