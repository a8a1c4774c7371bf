// The conventions every program keeps, run as processes: -h, --help and --version are answered
// on standard output with status 0; no argument, a missing file and a folder end as each
// program's kind of command line says, with "PROGRAM: NAME: reason" for the files; "(null)"
// is never printed. Without a display the window programs say so and end at their no-mouse
// message, so the runs that reach the window show that they went past the options. And the
// arguments that read as options, "--" and "-", in a table of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/expected_text.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

// How a program is given its file.
enum class Takes {
  first_argument,  // vexlist, vexhex: the first argument
  font_argument,   // vexfont: input [output]
  input_and_out,   // vexpack, vexrip, vexsheet, vexsvg: input and output names
  dialogue,        // vexprobe: the name is asked on standard input
  nothing,         // vexmap: reads no file, refuses any argument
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

using support::ending;
using support::exactly;
using support::expect_text;
using support::starting;
using Text = support::ExpectedText;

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

// What a window program says on the error stream when it finds no display to open.
std::string no_display(const Program& program) {
  return std::string(program.name) +
         ": no display found (DISPLAY is not set), so no window can open\n";
}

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
      return {{file},
              "",
              1,
              exactly(""),
              exactly(std::string(p.name) + ": takes no argument (" + file + ")\nTry '" + p.name +
                      " --help'.\n")};
    case Takes::window:
      return {{file}, "", 1, exactly(no_mouse), exactly(no_display(p))};
  }
  return {};
}

Expected expected_run(const Program& p, Case what) {
  const std::string usage = "Usage: " + std::string(p.name);
  // vexfont's help text is followed by its options.
  const Text help = p.takes == Takes::font_argument ? starting(font_help) : starting(usage);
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
      return {{}, "", 1, exactly(no_mouse), exactly(no_display(p))};
  }
  return {};
}

// Runs the program at `path` with the expected run's arguments and standard input in `folder`,
// without a display, and checks its status and both streams.
support::ChildResult expect_run(const char* path, const Expected& expected,
                                const std::filesystem::path& folder) {
  std::vector<std::string> args{path};
  args.insert(args.end(), expected.arguments.begin(), expected.arguments.end());
  const support::ChildResult run = support::run_child(
      args, {.folder = folder,
             .input = expected.input,
             .unset_environment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
  EXPECT_EQ(run.status, expected.status);
  expect_text(run.out, expected.out, "standard output");
  expect_text(run.err, expected.err, "the error stream");
  return run;
}

TEST(Conventions, EveryProgramAnswersOptionsAndReportsFilesAlike) {
  const support::TempFolder folder(support::TempFolder::Enter::no);
  std::filesystem::create_directory(folder / "folder");
  for (const Program& program : programs) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(program.name) + ", " + c.label);
      const Expected expected = expected_run(program, c.what);
      const support::ChildResult run = expect_run(program.path, expected, folder.path());
      EXPECT_EQ(run.out.find("(null)"), std::string::npos);
      EXPECT_EQ(run.err.find("(null)"), std::string::npos);
    }
    // Nothing was written by any of the failing runs.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"folder"}) << program.name;
  }
}

// The command lines of the programs that take their files by position: a first argument that
// starts with '-' and is no option is refused as every program refuses an unknown option (the
// line naming it, then the hint to --help) with status 1, before any banner or file is touched
// (vexfont refuses such an argument wherever it stands); "-" alone stays a file name; "--" ends the
// options and is not counted, so a file named "-x" is still read; arguments after the file name
// stay ignored; vexmap, which reads no file, refuses any argument; vexdemo answers the standard
// options and refuses the rest before its window opens.
// A run of the arguments table: the program, its arguments and what it must do with them.
struct Call {
  const char* path;
  Expected expected;
};

constexpr char font_banner[] =
    "Borland to G-80 Font Convertor (vex toolkit developers <vex-dev@example.org>)\n";
constexpr char dump_of_x[] = "G-80 Sprite Reader-- \t-x\n\n0x00: 41 42 \n";
constexpr char listing_of_x[] = "G-80 Sprite ASCIItizer-- \t-x\n\n\t.db\th'41, h'42, \n";
constexpr char probe_of_x[] =
    "G-80 Sprite scanner-- \t\nEnter file name: Enter start address: 0x00\n";

std::string unknown(const char* program, const char* option) {
  return std::string(program) + ": unknown option " + option + "\nTry '" + program + " --help'.\n";
}

const Call calls[] = {
    // An unknown option is a usage error, before the banner.
    {VEXHEX, {{"--bogus"}, "", 1, exactly(""), exactly(unknown("vexhex", "--bogus"))}},
    {VEXLIST, {{"-x"}, "", 1, exactly(""), exactly(unknown("vexlist", "-x"))}},
    {VEXPROBE, {{"--bogus"}, "", 1, exactly(""), exactly(unknown("vexprobe", "--bogus"))}},
    {VEXMAP, {{"--bogus"}, "", 1, exactly(""), exactly(unknown("vexmap", "--bogus"))}},
    {VEXFONT, {{"--bogus"}, "", 1, exactly(""), exactly(unknown("vexfont", "--bogus"))}},
    {VEXFONT, {{"-f.chr", "out.g80"}, "", 1, exactly(""), exactly(unknown("vexfont", "-f.chr"))}},
    {VEXFONT, {{"-f.chr", "--", "x"}, "", 1, exactly(""), exactly(unknown("vexfont", "-f.chr"))}},
    {VEXFONT,
     {{"font.chr", "--bogus"}, "", 1, exactly(""), exactly(unknown("vexfont", "--bogus"))}},
    // vexfont's classic help text still answers a wrong count of names.
    {VEXFONT, {{"a", "b", "c"}, "", 1, exactly(""), exactly(font_help)}},
    {VEXPACK, {{"--bogus"}, "", 1, exactly(""), exactly(unknown("vexpack", "--bogus"))}},
    {VEXRIP, {{"--bogus"}, "", 1, exactly(""), exactly(unknown("vexrip", "--bogus"))}},
    {VEXSHEET, {{"--bogus"}, "", 1, exactly(""), exactly(unknown("vexsheet", "--bogus"))}},
    {VEXSVG, {{"--bogus"}, "", 1, exactly(""), exactly(unknown("vexsvg", "--bogus"))}},
    {VEXVIEW, {{"--bogus"}, "", 1, exactly(""), exactly(unknown("vexview", "--bogus"))}},
    // "--" ends the options and is not counted.
    {VEXHEX, {{"--", "-x"}, "", 0, exactly(dump_of_x), exactly("")}},
    {VEXLIST, {{"--", "-x", "ignored"}, "", 0, exactly(listing_of_x), exactly("")}},
    {VEXHEX, {{"--"}, "", 1, exactly(""), starting("Usage: vexhex FILE\n")}},
    {VEXHEX,
     {{"--", "--help"},
      "",
      1,
      exactly("G-80 Sprite Reader-- \t--help\nError opening file... Exiting.\n"),
      exactly("vexhex: --help: No such file or directory\n")}},
    {VEXMAP,
     {{"--"}, "", 0, starting("G-80 Address PROM decoder\naddress= 0000-03FF"), exactly("")}},
    {VEXFONT, {{"--", "-f.chr"}, "", 0, starting(font_banner), exactly("")}},
    {VEXFONT,
     {{"--", "--bogus"},
      "",
      1,
      exactly(""),
      exactly("\nFontDisplay: Can not open input file --bogus.\n"
              "vexfont: --bogus: No such file or directory\n")}},
    {VEXPACK, {{"--", "-b.g80", "-o.bin"}, "", 0, starting("; vexpack"), exactly("")}},
    {VEXPACK,
     {{"-o.bin", "--", "-b.g80"}, "", 1, exactly(""), exactly(unknown("vexpack", "-o.bin"))}},
    // "-" alone is a file name, here one that does not exist.
    {VEXHEX,
     {{"-"},
      "",
      1,
      exactly("G-80 Sprite Reader-- \t-\nError opening file... Exiting.\n"),
      exactly("vexhex: -: No such file or directory\n")}},
    // Only the first argument is taken for an option; those after the file name are ignored,
    // options among them. vexprobe ignores all but an option, since it asks for its file.
    {VEXHEX, {{"-x", "--bogus"}, "", 1, exactly(""), exactly(unknown("vexhex", "-x"))}},
    {VEXHEX, {{"--", "-x", "--bogus"}, "", 0, exactly(dump_of_x), exactly("")}},
    {VEXPROBE, {{"rom.bin", "--bogus"}, "-x 0\n", 0, exactly(probe_of_x), exactly("")}},
    // vexmap reads no file and takes no argument.
    {VEXMAP,
     {{"rom.bin"},
      "",
      1,
      exactly(""),
      exactly("vexmap: takes no argument (rom.bin)\nTry 'vexmap --help'.\n")}},
    // vexdemo: the standard options and nothing else, before a window is asked for.
    {VEXDEMO, {{"--help"}, "", 0, starting("Usage: vexdemo\n"), exactly("")}},
    {VEXDEMO, {{"-h"}, "", 0, starting("Usage: vexdemo\n"), exactly("")}},
    {VEXDEMO,
     {{"--version"}, "", 0, exactly(std::string("vexdemo ") + VEX_VERSION + "\n"), exactly("")}},
    {VEXDEMO, {{"--bogus"}, "", 1, exactly(""), exactly(unknown("vexdemo", "--bogus"))}},
    {VEXDEMO,
     {{"rom.bin"},
      "",
      1,
      exactly(""),
      exactly("vexdemo: takes no file (rom.bin)\nTry 'vexdemo --help'.\n")}},
    // The window programs read their one file the same way.
    {VEXDRAW, {{"--bogus"}, "", 1, exactly(""), exactly(unknown("vexdraw", "--bogus"))}},
    {VEXVIEW,
     {{"--", "-x"},
      "",
      1,
      exactly(no_mouse),
      exactly("vexview: no display found (DISPLAY is not set), so no window can open\n")}},
};

std::string shown(const Call& run) {
  std::string text = std::filesystem::path(run.path).filename().string();
  for (const std::string& argument : run.expected.arguments) text += " '" + argument + "'";
  return text;
}

TEST(Arguments, FirstArgumentOptionsAndTheEndOfOptions) {
  const support::TempFolder folder(support::TempFolder::Enter::no);
  const std::filesystem::path examples = VEX_EXAMPLES;
  support::write_file(folder / "-x", "AB");
  std::filesystem::copy_file(examples / "vexfont.chr", folder / "-f.chr");
  std::filesystem::copy_file(examples / "vexfont.g80", folder / "-b.g80");
  const std::vector<std::string> fixtures = support::folder_entries(folder.path());
  for (const Call& run : calls) {
    SCOPED_TRACE(shown(run));
    expect_run(run.path, run.expected, folder.path());
    // Only the runs that were meant to write did.
    if (run.path == std::string(VEXPACK) && run.expected.status == 0) {
      EXPECT_TRUE(std::filesystem::exists(folder / "-o.bin"));
      std::filesystem::remove(folder / "-o.bin");
    }
    EXPECT_EQ(support::folder_entries(folder.path()), fixtures);
  }
}

}  // namespace
