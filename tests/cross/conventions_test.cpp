// The conventions every program keeps, run as processes: -h, --help and --version are answered
// on standard output with status 0; no argument, a missing file and a folder end as each
// program's kind of command line says, with "PROGRAM: NAME: reason" for the files; "(null)"
// is never printed. Without a display the window programs end at their no-mouse message, so
// the runs that reach the window show that they went past the options.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace {

// How a program is given its file.
enum class Takes {
  first_argument,  // vexlist, vexhex: the first argument
  font_argument,   // vexfont: input [output]
  input_and_out,   // vexpack, vexrip, vexsheet, vexsvg: input and output names
  dialogue,        // vexprobe: the name is asked on standard input
  nothing,         // vexmap: reads no file, ignores its arguments
  window,          // the window programs: files are named in the window
};

struct Program {
  const char* name;
  const char* path;
  Takes takes;
  const char* out_name;  // the output name given with the input (input_and_out)
};

const Program programs[] = {
    {"vexdraw", VEXDRAW, Takes::window, nullptr},
    {"vexdraw16", VEXDRAW16, Takes::window, nullptr},
    {"vexview", VEXVIEW, Takes::window, nullptr},
    {"vexview10", VEXVIEW10, Takes::window, nullptr},
    {"vexprobe", VEXPROBE, Takes::dialogue, nullptr},
    {"vexlist", VEXLIST, Takes::first_argument, nullptr},
    {"vexhex", VEXHEX, Takes::first_argument, nullptr},
    {"vexmap", VEXMAP, Takes::nothing, nullptr},
    {"vexpack", VEXPACK, Takes::input_and_out, "out.bin"},
    {"vexrip", VEXRIP, Takes::input_and_out, "out.g80"},
    {"vexfont", VEXFONT, Takes::font_argument, nullptr},
    {"vexsheet", VEXSHEET, Takes::input_and_out, "out.svg"},
    {"vexsvg", VEXSVG, Takes::input_and_out, "out.g80"},
};

enum class Case { help, h, version, no_argument, missing_file, folder };

const struct {
  Case what;
  const char* label;
} cases[] = {{Case::help, "--help"},          {Case::h, "-h"},
             {Case::version, "--version"},    {Case::no_argument, "no argument"},
             {Case::missing_file, "missing"}, {Case::folder, "a folder"}};

// What a stream must hold: exactly a text, or begin or end with it.
struct Text {
  enum class Match { exactly, starts, ends } match;
  std::string text;
};
Text exactly(std::string text) { return {Text::Match::exactly, std::move(text)}; }
Text starting(std::string text) { return {Text::Match::starts, std::move(text)}; }
Text ending(std::string text) { return {Text::Match::ends, std::move(text)}; }

void expect_text(const std::string& stream, const Text& expected, const char* which) {
  switch (expected.match) {
    case Text::Match::exactly:
      EXPECT_EQ(stream, expected.text) << which;
      break;
    case Text::Match::starts:
      EXPECT_TRUE(stream.starts_with(expected.text)) << which << " is:\n" << stream;
      break;
    case Text::Match::ends:
      EXPECT_TRUE(stream.ends_with(expected.text)) << which << " is:\n" << stream;
      break;
  }
}

struct Expected {
  std::vector<std::string> arguments;
  std::string input;  // standard input
  int status;
  Text out;
  Text err;
};

constexpr char font_help[] =
    "Borland to G-80 Vector Font Convertor\n"
    "Written by the vex toolkit developers <vex-dev@example.org>\n"
    "Stroke font reading written for the vex toolkit from the font file layout\n"
    "\n"
    "Usage is:  vexfont [input file name] [output file name] \n";
constexpr char no_mouse[] = "Mouse Driver/Mouse not detected. \n [Hit Any Key]";
constexpr char open_error[] = "Error opening file... Exiting.\n";
constexpr char probe_dialogue[] =
    "G-80 Sprite scanner-- \t\nEnter file name: Enter start address: ";

std::string banner(const Program& program) {
  return program.name == std::string("vexlist") ? "G-80 Sprite ASCIItizer-- \t"
                                                : "G-80 Sprite Reader-- \t";
}

// The run of a file that cannot be used: `file` is "missing.bin" or "folder", `reason` what
// the system says of it.
Expected file_case(const Program& p, const std::string& file, const std::string& reason) {
  const std::string report = std::string(p.name) + ": " + file + ": " + reason + "\n";
  switch (p.takes) {
    case Takes::first_argument:
      // A folder opens and fails its first read; a missing file fails its open.
      return {{file},
              "",
              1,
              exactly(banner(p) + file + "\n" + (file == "folder" ? "" : open_error)),
              exactly(report)};
    case Takes::font_argument:
      return {{file, "out.g80"},
              "",
              1,
              exactly(""),
              exactly("\nFontDisplay: Can not open input file " + file + ".\n" + report)};
    case Takes::input_and_out:
      return {{file, p.out_name}, "", 1, exactly(""), exactly(report)};
    case Takes::dialogue:
      return {{},
              file + " 0\n",
              1,
              exactly(probe_dialogue + std::string(file == "folder" ? "0x00" : open_error)),
              exactly(report)};
    case Takes::nothing:
      return {
          {file}, "", 0, starting("G-80 Address PROM decoder\naddress= 0000-03FF"), exactly("")};
    case Takes::window:
      return {{file}, "", 1, exactly(no_mouse), exactly("")};
  }
  return {};
}

Expected expected_run(const Program& p, Case what) {
  const std::string usage = "Usage: " + std::string(p.name);
  const Text help = p.takes == Takes::font_argument ? exactly(font_help) : starting(usage);
  switch (what) {
    case Case::help:
      return {{"--help"}, "", 0, help, exactly("")};
    case Case::h:
      return {{"-h"}, "", 0, help, exactly("")};
    case Case::version:
      return {{"--version"},
              "",
              0,
              exactly(std::string(p.name) + " " + VEX_VERSION + "\n"),
              exactly("")};
    case Case::missing_file:
      return file_case(p, "missing.bin", "No such file or directory");
    case Case::folder:
      return file_case(p, "folder", "Is a directory");
    case Case::no_argument:
      break;
  }
  switch (p.takes) {
    case Takes::first_argument:
      return {{}, "", 1, exactly(""), starting(usage + " FILE\n")};
    case Takes::font_argument:
      return {{}, "", 1, exactly(""), exactly(font_help)};
    case Takes::input_and_out:
      return {
          {}, "", 1, exactly(""), ending("needed\nTry '" + std::string(p.name) + " --help'.\n")};
    case Takes::dialogue:
      return {{},
              "",
              1,
              exactly("G-80 Sprite scanner-- \t\nEnter file name: "),
              exactly("No file name given... Exiting.\n")};
    case Takes::nothing:
      return {{}, "", 0, starting("G-80 Address PROM decoder\n"), exactly("")};
    case Takes::window:
      return {{}, "", 1, exactly(no_mouse), exactly("")};
  }
  return {};
}

TEST(Conventions, EveryProgramAnswersOptionsAndReportsFilesAlike) {
  const support::TempFolder folder(support::TempFolder::Enter::no);
  std::filesystem::create_directory(folder / "folder");
  for (const Program& program : programs) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(program.name) + ", " + c.label);
      const Expected expected = expected_run(program, c.what);
      std::vector<std::string> args{program.path};
      args.insert(args.end(), expected.arguments.begin(), expected.arguments.end());
      const support::ChildResult run = support::run_child(
          args, {.folder = folder.path(),
                 .input = expected.input,
                 .unset_environment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
      EXPECT_EQ(run.status, expected.status);
      expect_text(run.out, expected.out, "standard output");
      expect_text(run.err, expected.err, "the error stream");
      EXPECT_EQ(run.out.find("(null)"), std::string::npos);
      EXPECT_EQ(run.err.find("(null)"), std::string::npos);
    }
    // Nothing was written by any of the failing runs.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"folder"}) << program.name;
  }
}

}  // namespace
