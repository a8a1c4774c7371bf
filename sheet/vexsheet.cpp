// vexsheet, the picture sheet: reads a shape bank (as the editor loads it) or a ROM image of at
// most one address space, makes one cell per shape (up to the sheet's bounds) and saves the
// sheet as SVG or PNG by the saving rule, which replaces the output only when all of it was
// written.
#include "sheet/vexsheet.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "beam/beam_settings.h"
#include "cli/command_line.h"
#include "cli/hex_address.h"
#include "cli/input_file.h"
#include "files/drawing_name.h"
#include "files/same_file.h"
#include "files/save.h"
#include "files/whole_file.h"
#include "g80/bank_file.h"
#include "sheet/beam_band.h"
#include "sheet/sheet_cells.h"
#include "sheet/sheet_writers.h"

namespace vexsheet {

const char* input_name;
const char* output_name;
std::vector<std::size_t> given_starts;
files::WholeFile input;
g80::Bank bank;

namespace {

using cli::status_failed;
using cli::status_normal;

constexpr char usage[] =
    "Usage: vexsheet [--at ADDR,ADDR,...] [--colour|--mono] [--look lines|beam [BEAM OPTIONS]]\n"
    "                INPUT OUT.svg|OUT.png\n"
    "Draws every shape of INPUT in a labelled grid, one cell per shape, each scaled to fit its\n"
    "cell and drawn as the hardware chains its records: beam-on vectors as solid lines, moves\n"
    "dashed, a green dot where the pen starts. By default the lines have their records' colours\n"
    "on a black ground, as the hardware shows them, and the title line names the colours used;\n"
    "--mono draws them in black on white.\n"
    "INPUT is a shape bank (a name ending in .g80, or a text of numbers) or a ROM image:\n"
    "  a bank: every shape with at least one vector, its records those the editor's e key\n"
    "          exports, labelled with its shape number;\n"
    "  a ROM image: the shapes starting at address 0 and after every record with the end flag,\n"
    "          as vexprobe lists them, or at the addresses given with --at; each is walked to\n"
    "          its end flag and labelled with its address. An image of more than 65536 bytes\n"
    "          (the address space) is refused.\n"
    "  A drawing (a name ending in .svg) is drawn as a ROM image's bytes, with a warning:\n"
    "  vexsvg converts a drawing into a shape bank.\n"
    "Each cell shows its record count. Suspicious records are ringed in red and counted with a\n"
    "'!': in a bank a vector of 255 pixels or more (its length wraps), in a ROM image a record\n"
    "with an angle high byte of 4 or more (not a vector) or a length byte of 0 (wrapped).\n"
    "A sheet holds at most 4096 cells, and at most 65536 records in all; the shapes past\n"
    "either bound are left out, and the title and a warning say how many.\n"
    "OUT ending in .svg gets SVG text, ending in .png a PNG picture.\n"
    "Options:\n"
    "  --at ADDR,...  the ROM addresses of the shapes to draw, hexadecimal (0x allowed);\n"
    "                 INPUT is then read as a ROM image\n"
    "  --colour       each line in its record's colour on black (the default)\n"
    "  --mono         every line in black on white\n"
    "  --look lines   the records as lines, dashed moves and the start's dot (the default)\n"
    "  --look beam    the records as the monitor's beam draws them (PNG only, on black): one\n"
    "                 refresh of the beam model, each cell a small screen of its own\n"
    "Beam options (with --look beam; see the manual for the model):\n"
    "  --beam-timing steady|fixed  a record's sweep takes its length over the speed (steady,\n"
    "                 the default) or the same time whatever its length (fixed)\n"
    "  --beam-speed N        pixels per microsecond in the steady mode (default 2)\n"
    "  --beam-record-time N  microseconds a record's sweep in the fixed mode (default 20)\n"
    "  --beam-settle N       microseconds the beam rests at each end of a record (default 0.5)\n"
    "  --beam-width N        pixels, the beam's full width at half its height, 1 to 16\n"
    "                        (default 1.5)\n"
    "  --beam-saturation N   microseconds per square pixel shown at full intensity\n"
    "                        (default 0.6: one pass of a line shows about half of it)\n"
    "  -h, --help     print this text\n"
    "  --version      print the version\n"
    "Exit status 0 on success; 1 on any failure, with a message on the error stream and the\n"
    "output file unchanged.\n";
static_assert(most_image_bytes == 65536 && most_cells == 4096 && most_records == 65536,
              "the usage text names these bounds");

constexpr cli::Program program("vexsheet");

bool ends_with(std::string_view name, std::string_view tail) {
  if (name.size() < tail.size()) return false;
  name.remove_prefix(name.size() - tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != tail[i]) return false;
  return true;
}

// A comma-separated list of hexadecimal addresses, each with or without 0x; the last list
// given is the one drawn.
bool parse_starts(std::string_view list) {
  const std::optional<std::vector<std::uint32_t>> starts = cli::read_hex_list(list);
  if (!starts) return false;
  given_starts.assign(starts->begin(), starts->end());
  return true;
}

// A decimal number, the whole of the value; its bounds are the beam model's to check.
bool parse_number(const char* value, double& into) {
  if (*value == '\0' || std::isspace(static_cast<unsigned char>(*value))) return false;
  char* end = nullptr;
  const double number = std::strtod(value, &end);
  if (*end != '\0') return false;
  into = number;
  return true;
}

bool parse_look(std::string_view look) {
  if (look != "lines" && look != "beam") return false;
  beam_look = look == "beam";
  return true;
}

bool parse_timing(std::string_view timing) {
  if (timing != "steady" && timing != "fixed") return false;
  beam_settings.timing = timing == "fixed" ? beam::Timing::fixed : beam::Timing::steady;
  return true;
}

// The options with a value; -h, --help and --version are the command line's own.
constexpr cli::ValueOption options[] = {
    {"--at", [](const char* value) { return parse_starts(value); },
     "--at needs hexadecimal addresses separated by commas, not '%s'"},
    {"--look", [](const char* value) { return parse_look(value); },
     "--look needs 'lines' or 'beam', not '%s'"},
    {"--beam-timing", [](const char* value) { return parse_timing(value); },
     "--beam-timing needs 'steady' or 'fixed', not '%s'"},
    {"--beam-speed", [](const char* value) { return parse_number(value, beam_settings.speed); },
     "--beam-speed needs a number, not '%s'"},
    {"--beam-record-time",
     [](const char* value) { return parse_number(value, beam_settings.record_time); },
     "--beam-record-time needs a number, not '%s'"},
    {"--beam-settle", [](const char* value) { return parse_number(value, beam_settings.settle); },
     "--beam-settle needs a number, not '%s'"},
    {"--beam-width", [](const char* value) { return parse_number(value, beam_settings.width); },
     "--beam-width needs a number, not '%s'"},
    {"--beam-saturation",
     [](const char* value) { return parse_number(value, beam_settings.saturation); },
     "--beam-saturation needs a number, not '%s'"}};

// The options without a value: the last of them given decides.
constexpr cli::FlagOption flags[] = {{"--colour", [] { colour_sheet = true; }},
                                     {"--mono", [] { colour_sheet = false; }}};

// The shapes found that have no cell on the sheet.
std::size_t shapes_left_out;

// The input whole, by the reading rule. It is read once whatever it holds: a FIFO or a pipe
// could not be read a second time.
bool read_input() { return cli::read_input(program, input_name, g80::most_bank_bytes, input); }

// A bank by its name, or by holding nothing but signed decimal numbers and white space.
bool is_bank() {
  if (!given_starts.empty()) return false;
  if (ends_with(input_name, ".g80")) return true;
  return g80::holds_only_numbers(input.bytes);
}

bool bank_from_input() {
  const std::string why = g80::read_fresh_bank(input, input_name, bank);
  if (!why.empty()) {
    program.fail("%s", why.c_str());
    return false;
  }
  bank_cells(bank);
  if (cells.empty()) {
    program.fail("%s has no shape with a vector; nothing to draw", input_name);
    return false;
  }
  return true;
}

bool rom_from_input() {
  const std::vector<std::uint8_t>& image = input.bytes;
  if (input.longer || image.size() > most_image_bytes) {
    program.fail("%s is longer than %zu bytes, more than a ROM address space holds; nothing drawn",
                 input_name, most_image_bytes);
    return false;
  }
  if (image.empty()) {
    program.fail("%s is empty; nothing to draw", input_name);
    return false;
  }
  for (const std::size_t start : given_starts) {
    if (start + 4 > image.size()) {
      program.fail("address %zX is not the start of a record in %s (%zu bytes)", start, input_name,
                   image.size());
      return false;
    }
  }
  const std::vector<std::size_t> starts = given_starts.empty() ? shape_starts(image) : given_starts;
  shapes_left_out = rom_cells(image, starts);
  return true;
}

// "NAME: 12 shapes of a ROM image", or with shapes left out "NAME: 4096 of 16384 shapes of a ROM
// image (12288 left out)".
std::string title(bool bank) {
  const std::size_t drawn = cells.size(), found = drawn + shapes_left_out;
  std::string text = std::filesystem::path(input_name).filename().string() + ": ";
  if (shapes_left_out > 0) text += std::to_string(drawn) + " of ";
  text += std::to_string(found) + (found == 1 ? " shape" : " shapes");
  text += bank ? " of a shape bank" : " of a ROM image";
  if (shapes_left_out > 0) text += " (" + std::to_string(shapes_left_out) + " left out)";
  return text;
}

// The sheet made whole in memory, then saved in one step.
int save_sheet(bool bank) {
  const std::string heading = title(bank);
  const files::SaveResult saved =
      ends_with(output_name, ".svg")
          ? files::save(output_name, svg_sheet(heading, bank ? &vexsheet::bank : nullptr),
                        files::Specials::write_through)
          : files::save(output_name, png_sheet(heading), files::Specials::write_through);
  switch (saved.outcome) {
    case files::SaveResult::Outcome::saved:
      break;
    case files::SaveResult::Outcome::not_opened:
      return program.fail("cannot write %s: %s", output_name, std::strerror(saved.error));
    case files::SaveResult::Outcome::not_written:
      return program.fail("%s", files::write_failure(output_name, saved).c_str());
  }
  if (shapes_left_out > 0)
    std::fprintf(stderr,
                 "vexsheet: warning: only the first %zu of the %zu shapes of %s are drawn; %zu "
                 "are left out\n",
                 cells.size(), cells.size() + shapes_left_out, input_name, shapes_left_out);
  return status_normal;
}

// Everything after the command line; may throw std::bad_alloc and PngFailure.
int draw() {
  if (!read_input()) return status_failed;
  if (files::same_file(input_name, output_name))
    return program.fail("%s and %s are the same file; the output would replace the input",
                        input_name, output_name);
  shapes_left_out = 0;
  const bool bank = is_bank();
  // Any bytes can be a ROM image, so a drawing is still drawn; but what it shows is its text.
  if (!bank && files::is_drawing_name(input_name))
    std::fprintf(stderr,
                 "vexsheet: warning: %s is an SVG drawing, drawn here as the bytes of a ROM image; "
                 "vexsvg converts it into a shape bank (vexsvg %s BANK.g80)\n",
                 input_name, input_name);
  if (!(bank ? bank_from_input() : rom_from_input())) return status_failed;
  return save_sheet(bank);
}

}  // namespace

int run(int argc, char** argv) {
  given_starts.clear();
  colour_sheet = true;
  beam_look = false;
  beam_settings = beam::Settings{};
  if (const std::optional<int> ended =
          cli::read_command_line(program, usage, argc, argv, options, {&input_name, &output_name},
                                 2, "an input and an output name are needed", flags))
    return *ended;
  if (!ends_with(output_name, ".svg") && !ends_with(output_name, ".png"))
    return program.fail("the output name %s ends neither in .svg nor in .png", output_name);
  if (beam_look && ends_with(output_name, ".svg"))
    return program.fail("--look beam draws a PNG picture, and %s names an SVG file", output_name);
  if (beam_look && !colour_sheet)
    return program.fail("--look beam draws light on a black ground; it cannot go with --mono");
  if (const std::string problem = beam::settings_problem(beam_settings); !problem.empty())
    return program.fail("%s", problem.c_str());
  try {
    return draw();
  } catch (const PngFailure& failure) {
    return program.fail("libpng could not encode %s (%s); nothing was written", output_name,
                        failure.what());
  } catch (const std::bad_alloc&) {
    return program.fail("out of memory drawing %s", input_name);
  }
}

}  // namespace vexsheet
