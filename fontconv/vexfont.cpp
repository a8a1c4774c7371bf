// vexfont's main routine. The whole font is read and checked before anything is written, so a
// refused font produces no banner, no progress line and no output file.
#include "fontconv/vexfont.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/console_program.h"
#include "cli/file_arguments.h"
#include "cli/standard_options.h"
#include "files/same_file.h"
#include "files/whole_file.h"
#include "fontconv/font_writer.h"
#include "fontconv/output_file.h"
#include "fontconv/stroke_font.h"

namespace vexfont {

namespace {

constexpr const char* help_text =
    "Borland to G-80 Vector Font Convertor\n"
    "Written by the vex toolkit developers <vex-dev@example.org>\n"
    "Stroke font reading written for the vex toolkit from the font file layout\n"
    "\n"
    "Usage is:  vexfont [input file name] [output file name] \n";

// What --help prints after the help text.
constexpr const char* options_text =
    "Converts the characters 0 to z of a stroke font (.CHR) into the shapes of an editor bank;\n"
    "without an output file name the shapes go to standard output among the progress lines.\n"
    "Options:\n"
    "  -h, --help  print this text\n"
    "  --version   print the version\n"
    "  --          ends the options: a file named after it may start with -\n";

constexpr const char* banner =
    "Borland to G-80 Font Convertor (vex toolkit developers <vex-dev@example.org>)\n";

constexpr cli::Program program("vexfont");

constexpr int failure = 1;
constexpr int out_of_memory = 100;

const char* input_name;
const char* output_name;  // null: the shapes go to standard output

// The font file as read; one byte more than any acceptable font, so that a longer file shows.
std::uint8_t Image[size_limit];
std::size_t Image_Length;

// Reads the whole input (at most one byte more than an acceptable font, so that a longer file
// shows) and prepares the output.
bool open_files() {
  const files::WholeFile input = files::read_whole(input_name, size_limit, files::Kinds::any);
  if (input.outcome == files::WholeFile::Outcome::not_opened) {
    std::fprintf(stderr, "\nFontDisplay: Can not open input file %s.\n", input_name);
    program.fail_file(input_name, input.error);
    return false;
  }
  if (!input.read()) {
    std::fprintf(stderr, "\nFontDisplay: Can not read input file %s.\n", input_name);
    program.fail_file(input_name, input.error);
    return false;
  }
  std::copy(input.bytes.begin(), input.bytes.end(), Image);
  Image_Length = input.bytes.size();
  if (output_name && files::same_file(input_name, output_name)) {
    std::fprintf(stderr,
                 "\nFontDisplay: The input file %s and the output file %s are the same file.\n",
                 input_name, output_name);
    return false;
  }
  OFile = output_name ? open_output(output_name) : stdout;
  if (!OFile) {
    std::fprintf(stderr, "\nFontDisplay: Can not open output file %s.\n", output_name);
    return false;
  }
  return true;
}

// Reads the image into the font's tables; 0 when the font was accepted, else the exit status.
int load_font() {
  switch (read_font(Image, Image_Length)) {
    case Read_Result::accepted:
      return 0;
    case Read_Result::no_memory:
      std::fputs("FontDisplay: Not Enough Memory to load Font.\n\n", stderr);
      return failure;
    case Read_Result::refused:
      break;
  }
  std::fprintf(stderr, "\nFontDisplay: Can not convert %s: %s.\n", input_name, refusal);
  return failure;
}

// Puts the output in place and checks that everything reached it.
int finish() {
  if (output_name) {
    if (const files::SaveResult saved = commit_output(); !saved.saved()) {
      std::fprintf(stderr, "\nFontDisplay: Can not write output file %s.\n", output_name);
      program.fail("%s", files::write_failure(output_name, saved).c_str());
      return failure;
    }
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    if (output_name)
      std::fprintf(stderr,
                   "\nFontDisplay: Can not write standard output; the output file %s was "
                   "written.\n",
                   output_name);
    else
      std::fputs("\nFontDisplay: Can not write standard output.\n", stderr);
    return failure;
  }
  return 0;
}

// The first argument before "--" that reads as an option; null when there is none.
const char* unknown_option(const cli::FileArguments& arguments) {
  for (std::size_t i = 0; i < arguments.names.size(); ++i)
    if (arguments.is_option(i)) return arguments.names[i];
  return nullptr;
}

int convert() {
  if (const int status = load_font(); status != 0) return status;
  std::fputs(banner, stdout);
  if (!convert_font()) {
    std::fputs("DMPFNT: Out of memory decoding font\n", stderr);
    return out_of_memory;
  }
  return finish();
}

}  // namespace

int program_main(int argc, char** argv) {
  const std::string help = std::string(help_text) + options_text;
  if (const std::optional<int> answered =
          cli::answer_standard_options(program.name(), help.c_str(), argc, argv))
    return *answered;
  const cli::FileArguments arguments = cli::file_arguments(argc, argv);
  if (const char* option = unknown_option(arguments))
    return program.refuse_usage("unknown option %s", option);
  if (arguments.names.empty() || arguments.names.size() > 2) {
    std::fputs(help_text, stderr);
    return failure;
  }
  input_name = arguments.names[0];
  output_name = arguments.names.size() == 2 ? arguments.names[1] : nullptr;
  if (!open_files()) return failure;
  const int status = convert();
  if (status != 0 && output_name) abandon_output();
  return status;
}

}  // namespace vexfont
