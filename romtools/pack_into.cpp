// vexpack --into: the bank's shapes put back into the image they were ripped from. Each mapped
// shape is packed record by record against its map line (shape_repack.h): the records whose
// points encode as they did keep the image's bytes, so an unchanged round gives the image back
// byte for byte and an edit rewrites only the records it touched. A changed shape is written in
// its room; one that outgrew it, and the shapes the map does not name, go into the free ranges
// (the map's and --free's). Every refusal comes before anything is written. The image may
// already hold what this bank packs to where the map says otherwise (the image of an earlier
// run was saved and its map was not): that shape is consistent, and the run finishes the job.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cli/console_program.h"
#include "cli/input_file.h"
#include "files/whole_file.h"
#include "g80/bank_text.h"
#include "g80/shape_records.h"
#include "romtools/image_file.h"
#include "romtools/rom_map.h"
#include "romtools/shape_repack.h"
#include "romtools/vexpack.h"

namespace vexpack {

namespace {

constexpr cli::Program program("vexpack");

constexpr std::size_t most_map_bytes = 1 << 20;  // a full map is about 200 KB

using romtools::FreeRange;
using romtools::MappedShape;

// A shape of the new map and what this bank packs it to.
struct Put {
  MappedShape line;  // as the map had it; then where the shape goes and what it holds
  romtools::Repacked packed;
  bool changed = false;  // the image does not hold those bytes at its address
  bool moved = false;    // it outgrew its room and goes into a free range
  bool placed = false;   // the map did not name it: it goes into a free range
  std::uint32_t moved_from = 0;
};

bool read_image(Job& job) {
  files::WholeFile file;
  if (!romtools::read_image_file(program, job.options.into_name, file)) return false;
  if (file.bytes.empty() || g80::holds_only_numbers(file.bytes))
    return program.fail("%s is %s, not a ROM image; nothing was written", job.options.into_name,
                        file.bytes.empty() ? "empty" : "a text of numbers (a shape bank?)"),
           false;
  job.image = std::move(file.bytes);
  return true;
}

// Whether the image holds `records` at `address` (where they lie inside it).
bool holds(const Job& job, std::uint32_t address, const std::vector<g80::Record>& records) {
  for (const g80::Record& r : records) {
    if (!std::equal(r.begin(), r.end(), job.image.begin() + address)) return false;
    address += g80::record_size;
  }
  return true;
}

bool read_map_file(const Job& job, std::vector<MappedShape>& map,
                   std::vector<FreeRange>& map_free) {
  files::WholeFile file;
  if (!cli::read_input(program, job.options.map_name, most_map_bytes, file)) return false;
  const std::string why =
      file.longer ? "it is longer than any map" : romtools::read_map(file.bytes, map, map_free);
  if (!why.empty())
    return program.fail("%s is not a shape map: %s; nothing was written", job.options.map_name,
                        why.c_str()),
           false;
  for (const FreeRange& f : map_free)
    if (f.to >= job.image.size())
      return program.fail(
                 "%s: free %.4X-%.4X passes the end of %s (%zu bytes); nothing was written",
                 job.options.map_name, f.from, f.to, job.options.into_name, job.image.size()),
             false;
  return true;
}

// Each mapped shape packed, and checked against the image: its room inside it, and the image
// holding at its address either the map's bytes or what this bank packs it to.
bool pack_mapped(const Job& job, const std::vector<MappedShape>& map, std::vector<Put>& puts) {
  for (const MappedShape& m : map) {
    if (m.room_end() > job.image.size())
      return program.fail(
                 "shape %d at %.4X: the map's records run past the end of %s (%zu "
                 "bytes); nothing was written",
                 m.shape, m.address, job.options.into_name, job.image.size()),
             false;
    Put put{m, romtools::repack(m, job.bank)};
    const std::size_t packed = put.packed.records.size();
    const bool holds_packed = packed > 0 && packed <= static_cast<std::size_t>(m.room) &&
                              holds(job, m.address, put.packed.records);
    if (!holds(job, m.address, m.records) && !holds_packed)
      return program.fail(
                 "shape %d at %.4X: %s does not hold the map's bytes there, it is not "
                 "the image the map was made from; nothing was written",
                 m.shape, m.address, job.options.into_name),
             false;
    put.changed = !holds_packed;
    puts.push_back(std::move(put));
  }
  return true;
}

bool overlaps(std::uint32_t from, std::uint32_t to, std::uint32_t other_from,
              std::uint32_t other_to) {
  return from < other_to && other_from < to;
}

// Each changed shape can be written in its room, or moved when it outgrew it and there are free
// ranges to look in; otherwise the refusal.
bool check_changed(std::vector<Put>& puts, bool any_free) {
  for (Put& put : puts) {
    if (!put.changed) continue;
    const MappedShape& m = put.line;
    const int needed = static_cast<int>(put.packed.records.size());
    char why[160] = "";
    if (needed == 0) {
      std::snprintf(why, sizeof why,
                    "it has no vector now, and a shape cannot be taken out of the image");
    } else if (needed > m.room) {
      put.moved = any_free;
      if (!any_free)
        std::snprintf(why, sizeof why, "it needs %d records, more than the %d of its room", needed,
                      m.room);
    } else {
      for (const Put& other : puts) {
        const MappedShape& o = other.line;
        if (&other == &put || !overlaps(m.address, m.room_end(), o.address, o.room_end())) continue;
        std::snprintf(why, sizeof why,
                      "its bytes are shared with shape %d at %.4X, which it would overwrite",
                      o.shape, o.address);
        break;
      }
    }
    if (why[0] != '\0')
      return program.fail(
                 "shape %d at %.4X is changed but cannot be written: %s; nothing was "
                 "written",
                 m.shape, m.address, why),
             false;
  }
  return true;
}

// The --free ranges inside the image and clear of each other and of the mapped shapes' rooms,
// but for a shape wholly inside one that this bank leaves as the image holds it: one that an
// earlier run of the command placed there.
bool check_free(const Job& job, const std::vector<Put>& puts) {
  for (std::size_t i = 0; i < job.options.free_ranges.size(); ++i) {
    const FreeRange& f = job.options.free_ranges[i];
    if (f.to >= job.image.size())
      return program.fail(
                 "--free %.4X-%.4X passes the end of %s (%zu bytes); the image does not "
                 "grow; nothing was written",
                 f.from, f.to, job.options.into_name, job.image.size()),
             false;
    for (const Put& put : puts) {
      const MappedShape& m = put.line;
      const bool placed_before = !put.changed && f.from <= m.address && m.room_end() <= f.to + 1;
      if (overlaps(f.from, f.to + 1, m.address, m.room_end()) && !placed_before)
        return program.fail(
                   "--free %.4X-%.4X overlaps shape %d at %.4X of the map; nothing was "
                   "written",
                   f.from, f.to, m.shape, m.address),
               false;
    }
    for (std::size_t j = 0; j < i; ++j)
      if (overlaps(f.from, f.to + 1, job.options.free_ranges[j].from,
                   job.options.free_ranges[j].to + 1))
        return program.fail("--free %.4X-%.4X overlaps --free %.4X-%.4X; nothing was written",
                            f.from, f.to, job.options.free_ranges[j].from,
                            job.options.free_ranges[j].to),
               false;
  }
  return true;
}

// Which bytes of the image shapes may fill: the map's free ranges and --free's, less every
// mapped shape's room.
std::vector<bool> free_bytes(const Job& job, const std::vector<FreeRange>& map_free,
                             const std::vector<Put>& puts) {
  std::vector<bool> free(job.image.size(), false);
  for (const std::vector<FreeRange>* ranges :
       std::initializer_list<const std::vector<FreeRange>*>{&map_free, &job.options.free_ranges})
    for (const FreeRange& f : *ranges)
      std::fill(free.begin() + f.from, free.begin() + f.to + 1, true);
  for (const Put& put : puts)
    std::fill(free.begin() + put.line.address, free.begin() + put.line.room_end(), false);
  return free;
}

// The runs of free bytes, in address order.
std::vector<FreeRange> runs(const std::vector<bool>& free) {
  std::vector<FreeRange> ranges;
  for (std::uint32_t at = 0; at < free.size(); ++at) {
    if (!free[at]) continue;
    if (ranges.empty() || ranges.back().to + 1 != at)
      ranges.push_back({at, at});
    else
      ranges.back().to = at;
  }
  return ranges;
}

// Where shapes go in the free ranges: each where the last one ended, or at the start of the
// next range that holds it.
class Placer {
 public:
  explicit Placer(std::vector<FreeRange> ranges) : ranges_(std::move(ranges)) {
    if (!ranges_.empty()) at_ = ranges_[0].from;
  }
  // False when no range is left that holds `size` bytes.
  bool place(std::uint32_t size, std::uint32_t& where) {
    while (range_ < ranges_.size() && at_ + size > ranges_[range_].to + 1)
      if (++range_ < ranges_.size()) at_ = ranges_[range_].from;
    if (range_ == ranges_.size()) return false;
    where = at_;
    at_ += size;
    return true;
  }

 private:
  std::vector<FreeRange> ranges_;
  std::size_t range_ = 0;
  std::uint32_t at_ = 0;
};

std::uint32_t bytes_of(std::size_t records) {
  return g80::record_size * static_cast<std::uint32_t>(records);
}

// In shape order, the mapped shapes that outgrew their rooms and the bank's shapes with vectors
// that the map does not name take their places in the free ranges, which they leave.
bool place(const Job& job, std::vector<Put>& puts, std::vector<bool>& free) {
  Placer placer(runs(free));
  const bool no_range = job.options.free_ranges.empty() && runs(free).empty();
  const std::size_t mapped = puts.size();
  for (int s = 0; s < shape_count; ++s) {
    const auto named =
        std::find_if(puts.begin(), puts.begin() + static_cast<std::ptrdiff_t>(mapped),
                     [s](const Put& p) { return p.line.shape == s; });
    Put* put = nullptr;
    if (named == puts.begin() + static_cast<std::ptrdiff_t>(mapped)) {
      const g80::ShapeRecords list = g80::shape_records(job.bank, s);
      if (list.count == 0) continue;
      romtools::Repacked encoded{{list.begin(), list.end()}, std::vector<bool>(list.count, false)};
      Put fresh{romtools::mapped_shape(s, 0, {}, job.bank), std::move(encoded)};
      fresh.placed = true;
      puts.push_back(std::move(fresh));
      put = &puts.back();
    } else if (named->moved) {
      put = &*named;
    } else {
      continue;
    }
    const std::size_t records = put->packed.records.size();
    std::uint32_t at = 0;
    if (!placer.place(bytes_of(records), at)) {
      if (put->moved)
        return program.fail(
                   "shape %d at %.4X is changed but cannot be written: it needs %zu records, "
                   "more than the %d of its room, and does not fit in what is left of the free "
                   "ranges; nothing was written",
                   s, put->line.address, records, put->line.room),
               false;
      return program.fail("shape %d (%zu records) is not in %s and %s; nothing was written", s,
                          records, job.options.map_name,
                          no_range ? "no --free range is given for it"
                                   : "does not fit in what is left of the --free ranges"),
             false;
    }
    std::fill(free.begin() + at, free.begin() + at + bytes_of(records), false);
    put->moved_from = put->line.address;
    put->line.address = at;
    put->line.room = static_cast<int>(records);
  }
  return true;
}

void write_records(Job& job, std::uint32_t at, const std::vector<g80::Record>& records) {
  for (const g80::Record& r : records) {
    std::copy(r.begin(), r.end(), job.image.begin() + at);
    at += g80::record_size;
  }
}

// The changed and placed shapes written, each filling the rest of its room with the --fill byte
// when one is given; every shape's map line then holds its bytes and the bank's points.
void write_puts(Job& job, std::vector<Put>& puts) {
  for (Put& put : puts) {
    MappedShape& line = put.line;
    if (put.changed || put.placed) {
      write_records(job, line.address, put.packed.records);
      if (job.options.fill_byte >= 0)
        std::fill(job.image.begin() + line.address + bytes_of(put.packed.records.size()),
                  job.image.begin() + line.room_end(),
                  static_cast<std::uint8_t>(job.options.fill_byte));
      warn_wraps(job, line.shape, put.packed.kept);
    }
    const MappedShape now =
        romtools::mapped_shape(line.shape, line.address, put.packed.records, job.bank);
    line.records = now.records;
    line.points = now.points;
  }
}

const char* plural(std::size_t n) { return n == 1 ? "" : "s"; }

// One line of a changed or placed shape: where it is, how many records were written anew and
// how many kept, what is left of its room and whether it went into a free range.
std::string report_line(const Put& put) {
  const MappedShape& line = put.line;
  const std::size_t records = put.packed.records.size();
  const auto kept = static_cast<std::size_t>(put.packed.kept_count);
  char where[64] = "";
  if (put.moved)
    std::snprintf(where, sizeof where, ", moved from %.4X into a free range",
                  static_cast<unsigned>(put.moved_from));
  else if (put.placed)
    std::snprintf(where, sizeof where, ", placed in a free range");
  char text[200];
  std::snprintf(text, sizeof text,
                "shape %d at %.4X%s: %zu record%s rewritten, %zu kept; room %d record%s, %zu "
                "left\n",
                line.shape, static_cast<unsigned>(line.address), where, records - kept,
                plural(records - kept), kept, line.room,
                plural(static_cast<std::size_t>(line.room)),
                static_cast<std::size_t>(line.room) - records);
  return text;
}

// The report: a line for each changed or placed shape, in shape order, then the sums.
std::string report_text(std::vector<const Put*> puts) {
  std::sort(puts.begin(), puts.end(),
            [](const Put* a, const Put* b) { return a->line.shape < b->line.shape; });
  std::string text;
  std::size_t changed = 0, placed = 0, rewritten = 0, kept = 0;
  for (const Put* put : puts) {
    if (!put->changed && !put->placed) continue;
    text += report_line(*put);
    ++(put->placed ? placed : changed);
    kept += static_cast<std::size_t>(put->packed.kept_count);
    rewritten += put->packed.records.size() - static_cast<std::size_t>(put->packed.kept_count);
  }
  char sums[200];
  std::snprintf(sums, sizeof sums,
                "%zu shape%s: %zu changed, %zu placed, %zu unchanged; %zu record%s rewritten, "
                "%zu kept",
                puts.size(), plural(puts.size()), changed, placed, puts.size() - changed - placed,
                rewritten, plural(rewritten), kept);
  return text + sums;
}

void fill_table(Job& job, std::vector<const Put*> puts) {
  std::sort(puts.begin(), puts.end(),
            [](const Put* a, const Put* b) { return a->line.shape < b->line.shape; });
  job.packed_count = 0;
  bool wraps = false;
  for (const Put* put : puts) {
    const MappedShape& line = put->line;
    job.packed_shape[job.packed_count] = static_cast<std::int16_t>(line.shape);
    job.packed_start[job.packed_count] =
        static_cast<std::uint16_t>(job.options.base + line.address);
    job.packed_records[job.packed_count] = static_cast<std::int16_t>(line.records.size());
    wraps = wraps || job.options.base + line.end() > 0x10000;
    ++job.packed_count;
  }
  if (wraps)
    std::fprintf(stderr,
                 "vexpack: warning: the image runs past address FFFF; the table's "
                 "addresses wrap to 0\n");
}

}  // namespace

bool pack_into(Job& job, std::string& new_map, std::string& report) {
  std::vector<MappedShape> map;
  std::vector<FreeRange> map_free;
  std::vector<Put> puts;
  if (!read_image(job) || !read_map_file(job, map, map_free) || !pack_mapped(job, map, puts) ||
      !check_free(job, puts))
    return false;
  std::vector<bool> free = free_bytes(job, map_free, puts);
  if (!check_changed(puts, !runs(free).empty()) || !place(job, puts, free)) return false;
  write_puts(job, puts);
  std::vector<MappedShape> lines;
  std::vector<const Put*> all;
  for (const Put& put : puts) lines.push_back(put.line), all.push_back(&put);
  fill_table(job, all);
  new_map = romtools::map_text(lines, runs(free));
  report = report_text(all);
  return true;
}

}  // namespace vexpack
