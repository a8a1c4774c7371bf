// vexsheet, the picture sheet: reads a shape bank (as the editor loads it) or a ROM image (read
// as the ROM tools read one), makes one cell per shape and writes the sheet as SVG or PNG,
// replacing the output only when all of it was written.
#include "vexsheet.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "bank_file.h"
#include "byte_reader.h"
#include "hex_text.h"
#include "safe_save.h"
#include "sheet_cells.h"
#include "sheet_writers.h"
#include "globals.h"
#include "tool_end.h"

namespace vexsheet {

const char* input_name;
const char* output_name;
std::vector<std::size_t> given_starts;
std::vector<std::uint8_t> image;

namespace {

using romtools::status_failed;
using romtools::status_normal;

constexpr char usage[] =
    "Usage: vexsheet [--at ADDR,ADDR,...] INPUT OUT.svg|OUT.png\n"
    "Draws every shape of INPUT in a labelled grid, one cell per shape, each scaled to fit its\n"
    "cell and drawn as the hardware chains its records: beam-on vectors as solid lines, moves\n"
    "dashed, a green dot where the pen starts.\n"
    "INPUT is a shape bank (a name ending in .g80, or a text of numbers) or a ROM image:\n"
    "  a bank: every shape with at least one vector, its records those the editor's e key\n"
    "          exports, labelled with its shape number;\n"
    "  a ROM image: the shapes starting at address 0 and after every record with the end flag,\n"
    "          as vexprobe lists them, or at the addresses given with --at; each is walked to\n"
    "          its end flag and labelled with its address. Only the first 65536 bytes are read.\n"
    "Each cell shows its record count. Suspicious records are ringed in red and counted with a\n"
    "'!': in a bank a vector of 255 pixels or more (its length wraps), in a ROM image a record\n"
    "with an angle high byte of 4 or more (not a vector) or a length byte of 0 (wrapped).\n"
    "OUT ending in .svg gets SVG text, ending in .png a PNG picture.\n"
    "Options:\n"
    "  --at ADDR,...  the ROM addresses of the shapes to draw, hexadecimal (0x allowed);\n"
    "                 INPUT is then read as a ROM image\n"
    "  -h, --help     print this text\n"
    "Exit status 0 on success; 1 on any failure, with a message on the error stream and the\n"
    "output file unchanged.\n";

__attribute__((format(printf, 1, 2))) int fail(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::fputs("vexsheet: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputs("\n", stderr);
  va_end(args);
  return status_failed;
}

bool ends_with(std::string_view name, std::string_view tail) {
  if (name.size() < tail.size()) return false;
  name.remove_prefix(name.size() - tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != tail[i]) return false;
  return true;
}

// A comma-separated list of hexadecimal addresses, each with or without 0x.
bool parse_starts(std::string_view list) {
  given_starts.clear();
  while (true) {
    const std::size_t comma = list.find(',');
    std::uint32_t value;
    if (!romtools::read_hex(list.substr(0, comma), 8, value)) return false;
    given_starts.push_back(value);
    if (comma == std::string_view::npos) return true;
    list.remove_prefix(comma + 1);
  }
}

enum class Command { draw, help, refused };

Command parse_arguments(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") return Command::help;
  }
  const char* names[2] = {};
  int given = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--at") {
      if (i + 1 == argc || !parse_starts(argv[i + 1])) {
        fail("--at needs hexadecimal addresses separated by commas, not '%s'",
             i + 1 < argc ? argv[i + 1] : "");
        return Command::refused;
      }
      ++i;
    } else if (arg.size() > 1 && arg[0] == '-') {
      fail("unknown option %s\nTry 'vexsheet --help'.", argv[i]);
      return Command::refused;
    } else if (given == 2) {
      fail("too many file names (%s)\nTry 'vexsheet --help'.", argv[i]);
      return Command::refused;
    } else {
      names[given++] = argv[i];
    }
  }
  if (given < 2) {
    fail("an input and an output name are needed\nTry 'vexsheet --help'.");
    return Command::refused;
  }
  input_name = names[0];
  output_name = names[1];
  return Command::draw;
}

// The input read had more bytes than a ROM image can have.
bool image_cut;

// The input whole (up to the address space) through the ROM tools' reader.
bool read_input() {
  romtools::ByteReader reader;
  if (!reader.open(input_name)) {
    fail("cannot open %s: %s", input_name, std::strerror(errno));
    return false;
  }
  image.clear();
  image_cut = false;
  for (auto bytes = reader.next(); !bytes.empty(); bytes = reader.next()) {
    const std::size_t room = most_image_bytes - image.size();
    image_cut = image_cut || bytes.size() > room;
    image.insert(image.end(), bytes.begin(), bytes.begin() + std::min(room, bytes.size()));
  }
  const int error = reader.error();
  reader.close();
  if (error != 0) {
    fail("error reading %s: %s", input_name, std::strerror(error));
    return false;
  }
  return true;
}

// A bank by its name, or by holding nothing but signed decimal numbers and white space.
bool is_bank() {
  if (!given_starts.empty()) return false;
  if (ends_with(input_name, ".g80")) return true;
  bool digit = false;
  for (const std::uint8_t byte : image) {
    if (std::isdigit(byte))
      digit = true;
    else if (!std::isspace(byte) && byte != '+' && byte != '-')
      return false;
  }
  return digit;
}

bool bank_from_input() {
  const std::string why = vexdraw::read_fresh_bank(input_name);
  if (!why.empty()) {
    fail("%s", why.c_str());
    return false;
  }
  bank_cells();
  if (cells.empty()) {
    fail("%s has no shape with a vector; nothing to draw", input_name);
    return false;
  }
  return true;
}

bool rom_from_input() {
  if (image.empty()) {
    fail("%s is empty; nothing to draw", input_name);
    return false;
  }
  if (image_cut)
    std::fprintf(stderr,
                 "vexsheet: warning: %s is longer than 65536 bytes; only its first 65536 are "
                 "drawn\n",
                 input_name);
  for (const std::size_t start : given_starts) {
    if (start + 4 > image.size()) {
      fail("address %zX is not the start of a record in %s (%zu bytes)", start, input_name,
           image.size());
      return false;
    }
  }
  const std::vector<std::size_t> starts = given_starts.empty() ? shape_starts(image) : given_starts;
  rom_cells(image, starts);
  return true;
}

std::string title(bool bank) {
  const std::string name = std::filesystem::path(input_name).filename().string();
  const std::size_t n = cells.size();
  return name + ": " + std::to_string(n) +
         (bank ? " shapes of a shape bank" : " shapes of a ROM image");
}

int write_sheet(bool bank) {
  const bool svg = ends_with(output_name, ".svg");
  std::error_code error;
  if (std::filesystem::equivalent(input_name, output_name, error))
    return fail("the output %s would replace the input", output_name);
  if (std::filesystem::is_directory(output_name, error))
    return fail("cannot write %s: %s", output_name, std::strerror(EISDIR));
  vexdraw::SaveFile save;
  if (!vexdraw::begin_save(save, output_name))
    return fail("cannot write %s: %s", output_name, std::strerror(errno));
  if (svg)
    write_svg(save, title(bank));
  else
    write_png(save, title(bank));
  if (!vexdraw::end_save(save))
    return fail("writing %s failed; the file was not changed", output_name);
  return status_normal;
}

}  // namespace

int run(int argc, char** argv) {
  given_starts.clear();
  switch (parse_arguments(argc, argv)) {
    case Command::help:
      std::fputs(usage, stdout);
      if (std::fflush(stdout) != 0)
        return fail("error writing standard output: %s", std::strerror(errno));
      return status_normal;
    case Command::refused:
      return status_failed;
    case Command::draw:
      break;
  }
  if (!ends_with(output_name, ".svg") && !ends_with(output_name, ".png"))
    return fail("the output name %s ends neither in .svg nor in .png", output_name);
  if (!read_input()) return status_failed;
  const bool bank = is_bank();
  if (!(bank ? bank_from_input() : rom_from_input())) return status_failed;
  return write_sheet(bank);
}

}  // namespace vexsheet
