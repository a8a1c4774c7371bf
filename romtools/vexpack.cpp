// vexpack, the bank packer: reads a shape bank as the editor loads it, encodes every shape that
// has a vector with the editor's ROM export records, packs them back to back into one image and
// writes the table of their start addresses as assembler data lines or as a C header. With
// --into it puts the shapes back into an image instead (pack_into.cpp). The outputs replace
// their files only when everything was written.
#include "romtools/vexpack.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/hex_address.h"
#include "files/same_file.h"
#include "files/save.h"
#include "g80/animation_file.h"
#include "g80/bank_file.h"
#include "g80/shape_records.h"
#include "romtools/tool_end.h"

namespace vexpack {

namespace {

using romtools::status_failed;
using romtools::status_normal;

constexpr char usage[] =
    "Usage: vexpack [--base ADDR] BANK.g80 OUT.bin [TABLE]\n"
    "       vexpack --into IMAGE.bin --map MAP [--free FROM-TO]... [--fill HH] [--out-map NEW]\n"
    "               [--dry-run] BANK.g80 OUT.bin [TABLE]\n"
    "Packs every shape of the shape bank BANK.g80 that has at least one vector, in shape order,\n"
    "back to back into the ROM image OUT.bin: for each shape exactly the records that the\n"
    "editor's e key exports. Then writes the start address of each packed shape to TABLE, or\n"
    "to standard output when TABLE is not given:\n"
    "  as assembler data lines, a comment line and then one line per shape:\n"
    "      \\t.dw\\th'XXXX\\t; shape N, records R\n"
    "  as a C header when TABLE ends in .h, NAME being TABLE's file name without .h:\n"
    "      #define NAME_COUNT <shapes>\n"
    "      static const unsigned short NAME_offsets[NAME_COUNT] = { 0xXXXX, ... };\n"
    "When the bank has animations (BANK.g80.anim beside it), a frame table of each follows,\n"
    "labelled by its name: its rate, mode and frame count, then each frame's shape address and\n"
    "ticks (see the manual). A frame whose shape is not packed is refused.\n"
    "With --into, OUT.bin starts as the bytes of IMAGE.bin, and each shape of the map that\n"
    "vexrip wrote goes back where it came from, record by record: a record whose two points\n"
    "encode as they did in the last round keeps its bytes, and only the records at a changed,\n"
    "inserted or deleted point are encoded anew, as e encodes them. A changed shape is written\n"
    "in its room (the records the original image gave it, which a shape that shrank keeps),\n"
    "when it shares no byte with another mapped shape; one that outgrew it moves into a free\n"
    "range. The bank's other shapes with vectors go back to back into the free ranges: the\n"
    "map's and the --free ones. The map for OUT.bin is written to NEW, or to MAP when OUT.bin\n"
    "is IMAGE.bin, or beside OUT.bin (its extension made .map; a device or a FIFO needs\n"
    "--out-map); otherwise MAP is only read. Standard output gets a line for each changed or\n"
    "placed shape and the sums; the table of every mapped and placed shape goes to TABLE only.\n"
    "Options:\n"
    "  --base ADDR  ROM address of the image's first byte, hexadecimal 0 to FFFF (0x allowed),\n"
    "               added to every table entry; 0 by default\n"
    "  --into IMAGE the ROM image the bank's shapes were ripped from\n"
    "  --map MAP    the shape map vexrip wrote (with --into)\n"
    "  --free FROM-TO  hexadecimal addresses, both included, of a range of IMAGE that the\n"
    "               shapes not in the map may fill (with --into; repeatable)\n"
    "  --fill HH    the byte, two hexadecimal digits, that the rest of a changed shape's\n"
    "               room gets (with --into); the old bytes stay there without it\n"
    "  --out-map NEW  where the map for OUT.bin goes (with --into)\n"
    "  --dry-run    report what --into would do, and write nothing\n"
    "  -h, --help   print this text\n"
    "  --version    print the version\n"
    "A vector of 255 pixels or more is packed with its wrapped length and reported as a warning\n"
    "on the error stream. Exit status 0 on success; 1 on any failure, with a message on the\n"
    "error stream that says what was written: no output file is changed, except when the image\n"
    "was put in place before the table failed, or when an output written in place (a file with\n"
    "several links, another user's file) failed after it was emptied.\n";

constexpr cli::Program program("vexpack");

// The options of the run whose command line is being read: the option table's functions take
// no job, so they reach it here.
Options* given = nullptr;

// A hexadecimal address of one to four digits, with or without 0x.
bool parse_base(const char* text) {
  std::uint32_t value;
  if (!cli::read_hex(text, 4, value)) return false;
  given->base = static_cast<std::uint16_t>(value);
  return true;
}

// FROM-TO, two hexadecimal addresses of at most four digits, FROM not above TO.
bool parse_free(const char* text) {
  const std::string_view range = text;
  const std::size_t dash = range.find('-');
  std::uint32_t from, to;
  if (dash == std::string_view::npos || !cli::read_hex(range.substr(0, dash), 4, from) ||
      !cli::read_hex(range.substr(dash + 1), 4, to) || from > to)
    return false;
  given->free_ranges.push_back({from, to});
  return true;
}

// Two hexadecimal digits.
bool parse_fill(const char* text) {
  std::uint32_t value;
  if (std::string_view(text).size() != 2 || !cli::read_hex(text, 2, value)) return false;
  given->fill_byte = static_cast<int>(value);
  return true;
}

constexpr cli::FlagOption flags[] = {{"--dry-run", [] { given->dry_run = true; }}};

// The options with a value; -h, --help and --version are the command line's own.
constexpr cli::ValueOption options[] = {
    {"--base", parse_base, "--base needs a hexadecimal address from 0 to FFFF, not '%s'"},
    {"--into", [](const char* name) { return (given->into_name = name), true; },
     "--into needs a name"},
    {"--map", [](const char* name) { return (given->map_name = name), true; },
     "--map needs a name"},
    {"--out-map", [](const char* name) { return (given->new_map_name = name), true; },
     "--out-map needs a name"},
    {"--fill", parse_fill, "--fill needs a byte of two hexadecimal digits, not '%s'"},
    {"--free", parse_free,
     "--free needs a range FROM-TO of hexadecimal addresses, FROM not above TO, not '%s'"}};

// Whether `name` is something other than a file: a device or a FIFO, as /dev/null or
// /dev/stdout, which no map can sit beside.
bool names_no_file(const char* name) {
  struct stat info {};
  return stat(name, &info) == 0 && !S_ISREG(info.st_mode);
}

// The map written for OUT (see new_map_name), which is never MAP unless OUT is IMAGE: the map
// read stays the map of IMAGE, so that the same command run again finds them matching.
bool choose_new_map(Options& o) {
  const bool over_image = files::same_file(o.image_name, o.into_name);
  if (o.new_map_name.empty() && over_image) {
    o.new_map_name = o.map_name;
    return true;
  }
  const bool named = !o.new_map_name.empty();
  if (!named && names_no_file(o.image_name))
    return program.fail(
               "%s is not a file, so the map for it cannot go beside it: name one with "
               "--out-map; nothing was written",
               o.image_name),
           false;
  if (!named)
    o.new_map_name = std::filesystem::path(o.image_name).replace_extension(".map").string();
  if (over_image || !files::same_file(o.new_map_name.c_str(), o.map_name)) return true;
  program.fail(
      "the map for %s would be %s, the map read, which stays as it is when the image is "
      "not %s: name another with --out-map; nothing was written",
      o.image_name, o.new_map_name.c_str(), o.into_name);
  return false;
}

struct NamePair {
  const char* output;
  const char* output_role;
  const char* other;
  const char* other_role;
};

// False after the message when a pair names one file twice.
bool distinct(std::span<const NamePair> pairs) {
  for (const NamePair& pair : pairs) {
    if (pair.output == nullptr || pair.other == nullptr) continue;
    if (!files::same_file(pair.output, pair.other)) continue;
    program.fail("the %s %s and the %s %s are the same file; nothing was written", pair.output_role,
                 pair.output, pair.other_role, pair.other);
    return false;
  }
  return true;
}

// No output may take the place of the bank or of the other output, however they are spelled.
bool names_distinct(Options& o) {
  const NamePair pairs[] = {{o.image_name, "image", o.bank_name, "shape bank"},
                            {o.table_name, "table", o.bank_name, "shape bank"},
                            {o.image_name, "image", o.table_name, "table"},
                            {o.image_name, "image", o.map_name, "map"},
                            {o.map_name, "map", o.bank_name, "shape bank"},
                            {o.table_name, "table", o.map_name, "map"},
                            {o.table_name, "table", o.into_name, "image read"},
                            {o.into_name, "image read", o.bank_name, "shape bank"},
                            {o.into_name, "image read", o.map_name, "map"}};
  if (!distinct(pairs)) return false;
  // The bank's animation file is read too: no output may replace it.
  const std::string animations = g80::animation_file_name(o.bank_name);
  const NamePair animation_pairs[] = {
      {o.image_name, "image", animations.c_str(), "animation file"},
      {o.table_name, "table", animations.c_str(), "animation file"}};
  if (!distinct(animation_pairs)) return false;
  if (o.into_name == nullptr) return true;
  if (!choose_new_map(o)) return false;
  const char* new_map = o.new_map_name.c_str();
  const NamePair new_map_pairs[] = {{new_map, "new map", animations.c_str(), "animation file"},
                                    {new_map, "new map", o.bank_name, "shape bank"},
                                    {new_map, "new map", o.image_name, "image"},
                                    {o.table_name, "table", new_map, "new map"},
                                    {new_map, "new map", o.into_name, "image read"}};
  return distinct(new_map_pairs);
}

// The bank as the editor loads it, read into a fresh bank: a file that ends early leaves the
// other shapes at their start point. Its animations come from the file beside it; what of that
// file cannot be read is a warning, and those animations get no frame table.
bool read_bank_file(Job& job) {
  const Options& o = job.options;
  const std::string why = g80::read_fresh_bank(o.bank_name, job.bank);
  if (!why.empty()) return program.fail("%s", why.c_str()), false;
  g80::AnimationRead read = g80::load_animations(o.bank_name, files::Kinds::any);
  for (const std::string& message : read.messages)
    std::fprintf(stderr, "vexpack: warning: %s\n", message.c_str());
  job.animations = std::move(read.animations);
  return true;
}

}  // namespace

void warn_wraps(const Job& job, int s, const std::vector<bool>& kept) {
  for (const g80::WrappedVector& wrap : g80::wrapped_vectors(job.bank, s)) {
    const auto record = static_cast<std::size_t>(wrap.point - 1);
    if (record < kept.size() && kept[record]) continue;
    std::fprintf(stderr,
                 "vexpack: warning: shape %d, point %d: a vector of %d pixels, its length "
                 "wraps to %d\n",
                 s, wrap.point, wrap.pixels, (wrap.pixels + 1) % 256);
  }
}

namespace {

void pack(Job& job) {
  const Options& o = job.options;
  job.image.clear();
  job.packed_count = 0;
  for (int s = 0; s < shape_count; ++s) {
    const g80::ShapeRecords list = g80::shape_records(job.bank, s);
    if (list.count == 0) continue;
    job.packed_shape[job.packed_count] = static_cast<std::int16_t>(s);
    job.packed_start[job.packed_count] = static_cast<std::uint16_t>(o.base + job.image.size());
    job.packed_records[job.packed_count] = static_cast<std::int16_t>(list.count);
    ++job.packed_count;
    for (const g80::Record& record : list)
      job.image.insert(job.image.end(), record.begin(), record.end());
    warn_wraps(job, s);
  }
  if (o.base + job.image.size() > 0x10000)
    std::fprintf(stderr,
                 "vexpack: warning: the image runs past address FFFF; the table's "
                 "addresses wrap to 0\n");
}

bool is_header(const char* name) {
  const std::string_view text = name;
  return text.size() > 2 && text.ends_with(".h");
}

// The C name of a header: its file name without folder and ".h", each character that cannot be
// part of a C name made an underscore.
std::string header_name(const char* name, bool upper) {
  std::string stem = std::filesystem::path(name).stem().string();
  for (char& c : stem) {
    const auto u = static_cast<unsigned char>(c);
    c = std::isalnum(u) ? static_cast<char>(upper ? std::toupper(u) : std::tolower(u)) : '_';
  }
  if (stem.empty() || std::isdigit(static_cast<unsigned char>(stem[0])))
    stem = (upper ? "TABLE_" : "table_") + stem;
  return stem;
}

// Where the image holds shape s: its index among the packed shapes, or -1.
int packed_index(const Job& job, int s) {
  for (int i = 0; i < job.packed_count; ++i)
    if (job.packed_shape[i] == s) return i;
  return -1;
}

// A frame table for each animation, whose frames are all packed: refused after the message when
// a frame's shape has no vector.
bool frames_packed(const Job& job) {
  for (const g80::Animation& animation : job.animations.list)
    for (std::size_t f = 0; f < animation.frames.size(); ++f) {
      const int s = animation.frames[f].shape;
      if (packed_index(job, s) >= 0) continue;
      program.fail(
          "animation %s, frame %zu: shape %d has no vector, so it is not packed and the frame "
          "has no address; nothing was written",
          animation.name.c_str(), f + 1, s);
      return false;
    }
  return true;
}

int mode_number(g80::LoopMode mode) {
  switch (mode) {
    case g80::LoopMode::loop:
      return 0;
    case g80::LoopMode::once:
      return 1;
    case g80::LoopMode::back_and_forth:
      return 2;
  }
  return 0;
}

std::string mode_text(g80::LoopMode mode) { return std::string(g80::mode_word(mode)); }

// Each animation after the offset table: its name as the label, then words of the rate (ticks a
// second), the mode (0 loop, 1 once, 2 back and forth) and the frame count, then each frame's
// shape address (as in the offset table) and its ticks.
void assembler_frames(const Job& job, std::FILE* out) {
  for (const g80::Animation& animation : job.animations.list) {
    std::fprintf(out, "; animation %s: %zu frames, %d a second, %s\n%s:\n", animation.name.c_str(),
                 animation.frames.size(), animation.rate, mode_text(animation.mode).c_str(),
                 animation.name.c_str());
    std::fprintf(out, "\t.dw\th'%.4X\t; rate\n", animation.rate);
    std::fprintf(out, "\t.dw\th'%.4X\t; mode\n", mode_number(animation.mode));
    std::fprintf(out, "\t.dw\th'%.4X\t; frames\n", static_cast<unsigned>(animation.frames.size()));
    for (std::size_t f = 0; f < animation.frames.size(); ++f) {
      const g80::Frame& frame = animation.frames[f];
      std::fprintf(out, "\t.dw\th'%.4X\t; frame %zu, shape %d\n",
                   job.packed_start[packed_index(job, frame.shape)], f + 1, frame.shape);
      std::fprintf(out, "\t.dw\th'%.4X\t; ticks\n", frame.ticks);
    }
  }
}

std::string upper_name(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Each animation in the header: macros of its frame count, rate and mode, and arrays of its
// frames' shape addresses and ticks, named after the table and the animation.
void header_frames(const Job& job, std::FILE* out, const std::string& macro,
                   const std::string& array) {
  if (!job.animations.list.empty())
    std::fprintf(out, "\n#define %s_LOOP 0\n#define %s_ONCE 1\n#define %s_BACK_AND_FORTH 2\n",
                 macro.c_str(), macro.c_str(), macro.c_str());
  for (const g80::Animation& animation : job.animations.list) {
    const std::string m = macro + "_" + upper_name(animation.name);
    const std::string a = array + "_" + animation.name;
    std::fprintf(out, "\n/* Animation %s: %zu frames, %d a second, %s. */\n",
                 animation.name.c_str(), animation.frames.size(), animation.rate,
                 mode_text(animation.mode).c_str());
    std::fprintf(out, "#define %s_FRAMES %zu\n#define %s_RATE %d\n#define %s_MODE %d\n", m.c_str(),
                 animation.frames.size(), m.c_str(), animation.rate, m.c_str(),
                 mode_number(animation.mode));
    if (animation.frames.empty()) continue;  // C has no array of no elements
    std::fprintf(out, "static const unsigned short %s_offsets[%s_FRAMES] = {\n", a.c_str(),
                 m.c_str());
    for (std::size_t f = 0; f < animation.frames.size(); ++f)
      std::fprintf(out, "    0x%.4X, /* frame %zu, shape %d */\n",
                   job.packed_start[packed_index(job, animation.frames[f].shape)], f + 1,
                   animation.frames[f].shape);
    std::fprintf(out, "};\nstatic const unsigned char %s_ticks[%s_FRAMES] = {", a.c_str(),
                 m.c_str());
    for (std::size_t f = 0; f < animation.frames.size(); ++f)
      std::fprintf(out, "%s%d", f == 0 ? "" : ", ", animation.frames[f].ticks);
    std::fprintf(out, "};\n");
  }
}

void assembler_table(const Job& job, std::FILE* out) {
  const Options& o = job.options;
  std::fprintf(out, "; vexpack: %d shapes, %zu bytes, base h'%.4X\n", job.packed_count,
               job.image.size(), o.base);
  for (int i = 0; i < job.packed_count; ++i)
    std::fprintf(out, "\t.dw\th'%.4X\t; shape %d, records %d\n", job.packed_start[i],
                 job.packed_shape[i], job.packed_records[i]);
  assembler_frames(job, out);
}

void header_table(const Job& job, std::FILE* out, const char* name) {
  const Options& o = job.options;
  const std::string macro = header_name(name, true);
  const std::string array = header_name(name, false);
  std::fprintf(out, "/* vexpack: %d shapes, %zu bytes, base 0x%.4X */\n", job.packed_count,
               job.image.size(), o.base);
  std::fprintf(out, "#ifndef %s_H\n#define %s_H\n\n", macro.c_str(), macro.c_str());
  std::fprintf(out, "#define %s_COUNT %d\n\n", macro.c_str(), job.packed_count);
  std::fprintf(out, "/* The ROM address of each packed shape, in shape order. */\n");
  std::fprintf(out, "static const unsigned short %s_offsets[%s_COUNT] = {\n", array.c_str(),
               macro.c_str());
  for (int i = 0; i < job.packed_count; ++i)
    std::fprintf(out, "    0x%.4X, /* shape %d, records %d */\n", job.packed_start[i],
                 job.packed_shape[i], job.packed_records[i]);
  std::fprintf(out, "};\n");
  header_frames(job, out, macro, array);
  std::fprintf(out, "\n#endif\n");
}

void write_table(const Job& job, std::FILE* out) {
  const Options& o = job.options;
  if (o.table_name != nullptr && is_header(o.table_name))
    header_table(job, out, o.table_name);
  else
    assembler_table(job, out);
}

// The table as text, in the form its name asks for.
std::string table_text(const Job& job) {
  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* out = open_memstream(&text, &length);
  if (out == nullptr) throw std::bad_alloc();
  write_table(job, out);
  std::fclose(out);
  std::string table(text, length);
  std::free(text);
  return table;
}

int failed_save(const files::SaveResult& result, const char* name, const std::string& rest) {
  if (result.outcome == files::SaveResult::Outcome::not_opened)
    return program.fail("cannot write %s: %s", name, std::strerror(result.error));
  return program.fail("writing %s failed (%s)%s", name, std::strerror(result.error), rest.c_str());
}

std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct Output {
  const char* role;  // "image", "map", "table"
  const char* name;
  std::span<const std::uint8_t> bytes;
};

// What a failure to put output `failed` in place left, as the message's tail: what is left of it
// when it was written in place and emptied (or that it was not changed), what became of the
// outputs after it (not changed, or the table on standard output) and which outputs before it
// were written.
std::string left(const files::SaveResult& result, const std::vector<Output>& outputs,
                 std::size_t failed, bool table_on_stdout) {
  std::vector<std::string> parts;
  if (!result.old_content_lost) {
    if (failed == 0) return "; no output file was changed";
    parts.push_back("the " + std::string(outputs[failed].role) + " was not changed");
  }
  for (std::size_t j = failed + 1; j < outputs.size(); ++j)
    parts.push_back("the " + std::string(outputs[j].role) + " was not changed");
  if (table_on_stdout && result.old_content_lost)
    parts.push_back("the table went to standard output");
  for (std::size_t j = 0; j < failed; ++j)
    parts.push_back("the " + std::string(outputs[j].role) + " " + outputs[j].name + " was written");
  std::string text = "; ";
  if (result.old_content_lost) text += files::what_is_kept(result);
  for (std::size_t k = 0; k < parts.size(); ++k)
    text += (k == 0 && !result.old_content_lost ? "" : "; ") + parts[k];
  return text;
}

// Every output is written beside its target before any replaces its file; then they are put in
// place in order, the image first. `map` is the map's new text with --into. An output written in
// place (a file of several links) is emptied only when it is put in place.
int write_outputs(const Job& job, const std::string* map, const std::string& report) {
  const Options& o = job.options;
  constexpr char nothing_changed[] = "; no output file was changed";
  const std::string table = table_text(job);
  std::vector<Output> outputs{{"image", o.image_name, job.image}};
  if (map != nullptr) outputs.push_back({"map", o.new_map_name.c_str(), bytes_of(*map)});
  if (o.table_name != nullptr) outputs.push_back({"table", o.table_name, bytes_of(table)});
  std::vector<std::unique_ptr<files::Save>> saves;
  for (const Output& output : outputs) {
    saves.push_back(std::make_unique<files::Save>(output.name, files::Specials::write_through));
    const files::SaveResult staged = saves.back()->stage(output.bytes);
    if (!staged.saved()) return failed_save(staged, output.name, nothing_changed);
  }
  const bool table_on_stdout = o.table_name == nullptr && map == nullptr;
  if (table_on_stdout) {
    std::fputs(table.c_str(), stdout);
    if (program.end_stdout() != status_normal) return status_failed;
  }
  for (std::size_t i = 0; i < saves.size(); ++i) {
    const files::SaveResult put = saves[i]->commit();
    if (!put.saved())
      return failed_save(put, outputs[i].name, left(put, outputs, i, table_on_stdout));
  }
  if (map == nullptr) return status_normal;
  std::printf("%s: %s and %s\n", report.c_str(), o.image_name, o.new_map_name.c_str());
  return program.end_stdout();
}

// The job done once its command line is read: the refusals of options that do not go together
// and of names that are one file, then the bank read and packed.
int pack_job(Job& job) {
  Options& o = job.options;
  if ((o.into_name == nullptr) != (o.map_name == nullptr))
    return program.fail("--into and --map go together: the image and the map vexrip made of it");
  if (o.into_name == nullptr && !o.free_ranges.empty())
    return program.fail("--free places shapes in an image given with --into");
  if (o.into_name == nullptr && (o.fill_byte >= 0 || o.dry_run || !o.new_map_name.empty()))
    return program.fail("--fill, --out-map and --dry-run go with --into");
  if (!names_distinct(o) || !read_bank_file(job)) return status_failed;
  if (o.into_name != nullptr) {
    std::string new_map, report;
    if (!pack_into(job, new_map, report) || !frames_packed(job)) return status_failed;
    if (!o.dry_run) return write_outputs(job, &new_map, report);
    std::printf("%s; nothing was written (--dry-run)\n", report.c_str());
    return program.end_stdout();
  }
  pack(job);
  if (job.packed_count == 0)
    return program.fail("%s has no shape with a vector; nothing to pack", o.bank_name);
  if (!frames_packed(job)) return status_failed;
  return write_outputs(job, nullptr, {});
}

}  // namespace

int run(int argc, char** argv) {
  Job job;
  Options& o = job.options;
  given = &o;
  const std::optional<int> ended = cli::read_command_line(
      program, usage, argc, argv, options, {&o.bank_name, &o.image_name, &o.table_name}, 2,
      "a shape bank and an image name are needed", flags);
  given = nullptr;
  return ended ? *ended : pack_job(job);
}

}  // namespace vexpack
