// vexrip: reads a ROM image, takes the shapes at the addresses vexprobe lists (or those given),
// walks each to its end flag as the viewer does, makes each record one point of a shape of a new
// bank and writes the bank and the shape map. Padding at a shape's start (records of four bytes
// 00 or FF) is split off and mapped as free; a tail shorter than a record is no shape. Both
// files are replaced only when both could be written; the report of every shape goes to
// standard output.
#include "romtools/vexrip.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/hex_address.h"
#include "files/same_file.h"
#include "files/save.h"
#include "files/whole_file.h"
#include "g80/bank_text.h"
#include "g80/record_walk.h"
#include "g80/shape_rip.h"
#include "g80/shape_starts.h"
#include "romtools/image_file.h"
#include "romtools/rom_map.h"
#include "romtools/tool_end.h"

namespace vexrip {

namespace {

using romtools::status_failed;
using romtools::status_normal;

constexpr char usage[] =
    "Usage: vexrip [--at ADDR,...] ROM.bin BANK.g80 [MAP]\n"
    "Makes the shapes of the ROM image ROM.bin (at most 65536 bytes) the shapes of a new shape\n"
    "bank BANK.g80, in order, from shape 0: the shapes at address 0 and after every record with\n"
    "the end flag, as vexprobe lists them, or at the addresses given. Each shape is walked to\n"
    "its end flag as the viewer walks it, and each record becomes one point, starting at\n"
    "(224, 232) or off the axes, chosen so that the editor's e key encodes it back to the\n"
    "record's bytes where a whole-pixel point can, otherwise the point drawn nearest to what the\n"
    "record draws. Padding (records 00000000 or FFFFFFFF) where a shape would start is no shape\n"
    "but free. Writes MAP (by default BANK's name with .g80 made .map; to be named when BANK is\n"
    "a device or a FIFO, as /dev/null): the number, address, original bytes and points of each\n"
    "shape and the free ranges, which vexpack --into reads to put the edited shapes back.\n"
    "Reports each shape on standard output: its number, address, records, and how many records\n"
    "are not exact, with the largest angle, length and drawn difference; then the free ranges.\n"
    "Options:\n"
    "  --at ADDR,...  the addresses of the shapes, hexadecimal (0x allowed), in the order\n"
    "                 they become shapes\n"
    "  -h, --help     print this text\n"
    "  --version      print the version\n"
    "Shapes after the 78th, or of more than 99 records, are left out with a warning naming\n"
    "their addresses. Exit status 0 on success; 1 on any failure, with a message on the error\n"
    "stream and no output file changed.\n";

constexpr cli::Program program("vexrip");

// run sets the three names before names_distinct, the first function to read them; the functions
// below use them without a check for null.
const char* rom_name;
const char* bank_name;
std::string map_name;
// Order and duplicates are kept, since a start's place in the list decides its shape number. Empty
// means that rip asks shape_start_list instead.
std::vector<std::uint32_t> given_starts;

// A comma-separated list of hexadecimal addresses, each with or without 0x; repeated, the
// lists follow each other.
bool parse_starts(std::string_view list) {
  const std::optional<std::vector<std::uint32_t>> starts = cli::read_hex_list(list);
  // A list with one bad address adds nothing, not even the good addresses before it.
  if (!starts) return false;
  given_starts.insert(given_starts.end(), starts->begin(), starts->end());
  return true;
}

constexpr cli::ValueOption options[] = {
    {"--at", [](const char* value) { return parse_starts(value); },
     "--at needs hexadecimal addresses separated by commas, not '%s'"}};

// Whether `name` is a device or a FIFO (as /dev/null or /dev/stdout), which no map can sit
// beside: the map named after it would be a new file next to it, in /dev for /dev/null. A folder
// is left to the bank's own write, which refuses it.
bool names_no_file(const char* name) {
  struct stat info {};
  return stat(name, &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

// No two of the three files may be one, however they are spelled.
bool names_distinct() {
  // The map's name is compared even when it is the default one, so map_name must be final before
  // this runs.
  const struct {
    const char* a;
    const char* a_role;
    const char* b;
    const char* b_role;
  } pairs[] = {{rom_name, "ROM image", bank_name, "shape bank"},
               {rom_name, "ROM image", map_name.c_str(), "map"},
               {bank_name, "shape bank", map_name.c_str(), "map"}};
  // The first pair that matches is reported and ends the check, so one message names one clash.
  for (const auto& pair : pairs) {
    if (!files::same_file(pair.a, pair.b)) continue;
    program.fail("the %s %s and the %s %s are the same file; nothing was written", pair.a_role,
                 pair.a, pair.b_role, pair.b);
    return false;
  }
  return true;
}

bool read_rom(files::WholeFile& rom) {
  if (!romtools::read_image_file(program, rom_name, rom)) return false;
  if (rom.bytes.empty()) {
    program.fail("%s is empty; nothing to rip", rom_name);
    return false;
  }
  if (rom.bytes.size() < g80::record_size) {
    program.fail("%s holds no whole record (%zu byte%s, a record is 4); nothing to rip", rom_name,
                 rom.bytes.size(), rom.bytes.size() == 1 ? "" : "s");
    return false;
  }
  if (g80::holds_only_numbers(rom.bytes)) {
    program.fail(
        "%s holds only numbers, as a shape bank does: it is not a ROM image; nothing "
        "was written",
        rom_name);
    return false;
  }
  for (const std::uint32_t start : given_starts) {
    if (std::uint64_t{start} + g80::record_size > rom.bytes.size()) {
      program.fail(
          "address %X is past the end of %s (%zu bytes): no record starts there; "
          "nothing was written",
          static_cast<unsigned>(start), rom_name, rom.bytes.size());
      return false;
    }
  }
  return true;
}

// The records of the shape at `start`, walked to the first vector with the end flag (records
// that are not vectors do not end it) or to the image's end; one more than a shape holds at most.
std::vector<g80::Record> shape_at(std::span<const std::uint8_t> image, std::size_t start) {
  std::vector<g80::Record> records;
  // The callback returns true to go on. It stores the record before it looks at the flag, so the
  // record that ends the shape belongs to it.
  g80::walk_records(image, static_cast<std::ptrdiff_t>(start), [&](const std::uint8_t* r) {
    records.push_back({r[0], r[1], r[2], r[3]});
    const g80::RecordFields fields = g80::decode_record(r);
    // With a limit of 99 the walk goes on while at most 99 records are held and stops at the
    // 100th. That extra record is how rip tells a shape that is too long from one of exactly 99
    // records whose last ends it.
    return !(fields.vector && fields.end) &&
           records.size() <= static_cast<std::size_t>(g80::most_ripped_records);
  });
  return records;
}

// "vexrip: warning: 2 shapes WHY left out, at 0400, 0410".
void warn_left_out(const std::vector<std::size_t>& addresses, const char* why) {
  // rip calls this for both of its lists, and an empty one must print nothing.
  if (addresses.empty()) return;
  std::fprintf(stderr, "vexrip: warning: %zu shape%s %s left out, at", addresses.size(),
               addresses.size() == 1 ? "" : "s", why);
  for (std::size_t i = 0; i < addresses.size(); ++i)
    std::fprintf(stderr, "%s %.4zX", i == 0 ? "" : ",", addresses[i]);
  std::fputc('\n', stderr);
}

struct Rip {
  g80::Bank bank = g80::Bank::fresh();
  std::vector<romtools::MappedShape> map;
  std::vector<g80::RippedShape> shapes;
  std::vector<romtools::FreeRange> free;  // the padding, neighbours joined, in address order
  bool left_out = false;                  // a shape too long, or past the bank's last
};

// Where each shape begins: past the padding at its start, once for each address that padding
// leads to (a run of FF records is a start after each of its records, as vexprobe lists them).
struct Start {
  std::size_t at;
  bool after_padding;
};

std::vector<Start> shape_starts(std::span<const std::uint8_t> image,
                                std::vector<romtools::FreeRange>& padding) {
  std::vector<std::size_t> listed;
  if (given_starts.empty())
    listed = g80::shape_start_list(image);
  else
    listed.assign(given_starts.begin(), given_starts.end());
  std::vector<Start> starts;
  for (const std::size_t start : listed) {
    const std::size_t at = g80::after_padding(image, start);
    if (at != start)
      padding.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(at - 1)});
    starts.push_back({at, at != start});
  }
  const auto taken = [&](std::size_t i) {
    for (std::size_t j = 0; j < starts.size(); ++j)
      if (j != i && starts[j].at == starts[i].at && (!starts[j].after_padding || j < i))
        return true;
    return false;
  };
  std::vector<Start> kept;
  for (std::size_t i = 0; i < starts.size(); ++i)
    if (!starts[i].after_padding || !taken(i)) kept.push_back(starts[i]);
  return kept;
}

// The ranges in address order, those that overlap or meet made one.
std::vector<romtools::FreeRange> joined(std::vector<romtools::FreeRange> ranges) {
  std::sort(ranges.begin(), ranges.end(),
            [](const auto& a, const auto& b) { return a.from < b.from; });
  std::vector<romtools::FreeRange> made;
  for (const romtools::FreeRange& r : ranges) {
    if (!made.empty() && r.from <= made.back().to + 1)
      made.back().to = std::max(made.back().to, r.to);
    else
      made.push_back(r);
  }
  return made;
}

// The bytes of `ranges` that lie in none of `taken` (both sorted, `ranges` apart).
std::vector<romtools::FreeRange> without(const std::vector<romtools::FreeRange>& ranges,
                                         const std::vector<romtools::FreeRange>& taken) {
  std::vector<romtools::FreeRange> left;
  for (romtools::FreeRange r : ranges) {
    bool any = true;
    for (const romtools::FreeRange& t : taken) {
      if (t.to < r.from || t.from > r.to) continue;
      if (t.from > r.from) left.push_back({r.from, t.from - 1});
      if (t.to >= r.to) {
        any = false;
        break;
      }
      r.from = t.to + 1;
    }
    if (any) left.push_back(r);
  }
  return left;
}

// "vexrip: warning: the 3 bytes at 04B9 are shorter than a record: no shape".
void warn_short_tail(std::span<const std::uint8_t> image, std::size_t at) {
  std::fprintf(stderr,
               "vexrip: warning: the %zu byte%s at %.4zX %s shorter than a record: no shape\n",
               image.size() - at, image.size() - at == 1 ? "" : "s", at,
               image.size() - at == 1 ? "is" : "are");
}

Rip rip(std::span<const std::uint8_t> image) {
  Rip made;
  std::vector<romtools::FreeRange> padding;
  std::vector<romtools::FreeRange> walked;  // the bytes of every shape, those left out too
  std::vector<std::size_t> too_long, too_many;
  bool tail_named = false;
  for (const Start& start : shape_starts(image, padding)) {
    if (start.at + g80::record_size > image.size()) {
      if (start.at < image.size() && !tail_named) warn_short_tail(image, start.at);
      tail_named = tail_named || start.at < image.size();
      continue;
    }
    std::vector<g80::Record> records = shape_at(image, start.at);
    walked.push_back(
        {static_cast<std::uint32_t>(start.at),
         static_cast<std::uint32_t>(start.at + g80::record_size * records.size() - 1)});
    if (records.size() > static_cast<std::size_t>(g80::most_ripped_records)) {
      too_long.push_back(start.at);
      continue;
    }
    if (made.map.size() == static_cast<std::size_t>(g80::shape_count)) {
      too_many.push_back(start.at);
      continue;
    }
    const int s = static_cast<int>(made.map.size());
    made.shapes.push_back(g80::rip_shape(records));
    made.shapes.back().place(made.bank, s);
    made.map.push_back(romtools::mapped_shape(s, static_cast<std::uint32_t>(start.at),
                                              std::move(records), made.bank));
  }
  warn_left_out(too_long, "of more than 99 records");
  warn_left_out(too_many, "after the 78th");
  made.left_out = !too_long.empty() || !too_many.empty();
  // Padding that a shape's walk runs through (the end flag of a record not a vector starts a
  // shape inside another) is that shape's bytes, not free.
  made.free = without(joined(std::move(padding)), joined(std::move(walked)));
  return made;
}

void report(const Rip& made) {
  int records = 0, not_exact = 0;
  for (std::size_t i = 0; i < made.map.size(); ++i) {
    const g80::RippedShape& shape = made.shapes[i];
    const romtools::MappedShape& mapped = made.map[i];
    const int n = static_cast<int>(mapped.records.size());
    records += n;
    not_exact += shape.not_exact;
    std::printf("shape %d at %.4X: %d record%s, ", mapped.shape,
                static_cast<unsigned>(mapped.address), n, n == 1 ? "" : "s");
    if (shape.not_exact == 0) {
      std::printf("all exact\n");
      continue;
    }
    int steps = 0, colours = 0, not_vectors = 0, ends = 0;
    for (int k = 0; k < n; ++k) {
      steps += shape.records[k].step_inexact;
      colours += shape.records[k].colour_changed;
      not_vectors += shape.records[k].not_vector;
      ends += shape.records[k].end_changed;
    }
    std::printf(
        "%d not exact (steps %d, colours %d, not vectors %d, end flags %d), largest "
        "difference: angle %d, length %d, drawn %.2f pixels\n",
        shape.not_exact, steps, colours, not_vectors, ends, shape.largest_angle_difference,
        shape.largest_length_difference, shape.largest_drawn_difference);
  }
  for (const romtools::FreeRange& f : made.free)
    std::printf("free %.4X-%.4X: %u bytes of padding\n", static_cast<unsigned>(f.from),
                static_cast<unsigned>(f.to), static_cast<unsigned>(f.to - f.from + 1));
  std::printf("%zu shape%s, %d records, %d not exact: %s and %s\n", made.map.size(),
              made.map.size() == 1 ? "" : "s", records, not_exact, bank_name, map_name.c_str());
}

// Returns what program.fail returns, which the callers pass on as the exit status. `rest` brings
// its own leading "; " and is not used when the file could not be opened.
int failed_save(const files::SaveResult& result, const char* name, const std::string& rest) {
  if (result.outcome == files::SaveResult::Outcome::not_opened)
    return program.fail("cannot write %s: %s", name, std::strerror(result.error));
  return program.fail("writing %s failed (%s)%s", name, std::strerror(result.error), rest.c_str());
}

// The message's tail after a file failed to be put in place: what is left of it when it was
// written in place and emptied, or `unchanged`; then `besides`, what became of the other file.
std::string left(const files::SaveResult& result, const std::string& unchanged,
                 const std::string& besides) {
  // For a map that could not be put in place but kept its content, this gives "; the map was not
  // changed; the bank rip.g80 was written".
  return "; " + (result.old_content_lost ? files::what_is_kept(result) : unchanged) +
         (besides.empty() ? "" : "; " + besides);
}

// Both files are written beside their targets before either replaces its file.
int write_outputs(const Rip& made) {
  constexpr char nothing_changed[] = "; no output file was changed";
  const std::string bank = g80::bank_text(made.bank);
  const std::string map = romtools::map_text(made.map, made.free);
  files::Save bank_save(bank_name, files::Specials::write_through);
  files::Save map_save(map_name, files::Specials::write_through);
  const auto bytes = [](const std::string& text) {
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  };
  const files::SaveResult bank_staged = bank_save.stage(bytes(bank));
  if (!bank_staged.saved()) return failed_save(bank_staged, bank_name, nothing_changed);
  const files::SaveResult map_staged = map_save.stage(bytes(map));
  if (!map_staged.saved()) return failed_save(map_staged, map_name.c_str(), nothing_changed);
  const files::SaveResult bank_put = bank_save.commit();
  if (!bank_put.saved()) {
    if (!bank_put.old_content_lost) return failed_save(bank_put, bank_name, nothing_changed);
    return failed_save(bank_put, bank_name, left(bank_put, "", "the map was not changed"));
  }
  const files::SaveResult map_put = map_save.commit();
  if (!map_put.saved())
    return failed_save(map_put, map_name.c_str(),
                       left(map_put, "the map was not changed",
                            "the bank " + std::string(bank_name) + " was written"));
  report(made);
  return program.end_stdout();
}

}  // namespace

int run(int argc, char** argv) {
  given_starts.clear();
  const char* names[3] = {};
  if (const std::optional<int> ended =
          cli::read_command_line(program, usage, argc, argv, options, names, 2,
                                 "a ROM image and a shape bank name are needed"))
    return *ended;
  rom_name = names[0];
  bank_name = names[1];
  if (names[2] == nullptr && names_no_file(bank_name))
    return program.fail(
        "%s is not a file, so the map for it cannot go beside it: name one as MAP (vexrip "
        "ROM.bin BANK.g80 MAP); nothing was written",
        bank_name);
  map_name = names[2] != nullptr ? names[2] : romtools::map_name_beside(bank_name);
  if (!names_distinct()) return status_failed;
  files::WholeFile rom;
  if (!read_rom(rom)) return status_failed;
  const Rip made = rip(rom.bytes);
  if (made.map.empty() && !made.left_out)
    return program.fail(
        "%s holds only padding (records of four bytes 00 or FF), no shape; "
        "nothing was written",
        rom_name);
  if (made.map.empty())
    return program.fail("%s has no shape of at most 99 records; nothing was written", rom_name);
  return write_outputs(made);
}

}  // namespace vexrip
