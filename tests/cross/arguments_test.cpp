// The command lines of the programs that take their files by position, run as processes: a
// first argument that starts with '-' and is no option is refused with the usage (vexfont: its
// help text) and status 1, before any banner or file is touched; "-" alone stays a file name;
// "--" ends the options and is not counted, so a file named "-x" is still read; arguments after
// the file name stay ignored; vexmap, which reads no file, refuses any argument; vexdemo answers
// the standard options and refuses the rest before its window opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/expected_text.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

using support::exactly;
using support::expect_text;
using support::starting;
using Text = support::ExpectedText;

struct Call {
  const char* path;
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
constexpr char font_banner[] =
    "Borland to G-80 Font Convertor (vex toolkit developers <vex-dev@example.org>)\n";
constexpr char dump_of_x[] = "G-80 Sprite Reader-- \t-x\n\n0x00: 41 42 \n";
constexpr char listing_of_x[] = "G-80 Sprite ASCIItizer-- \t-x\n\n\t.db\th'41, h'42, \n";
constexpr char probe_of_x[] =
    "G-80 Sprite scanner-- \t\nEnter file name: Enter start address: 0x00\n";
constexpr char no_mouse[] = "Mouse Driver/Mouse not detected. \n [Hit Any Key]";

std::string unknown(const char* program, const char* option) {
  return std::string(program) + ": unknown option " + option + "\nUsage: " + program;
}

const Call calls[] = {
    // An unknown option is a usage error, before the banner.
    {VEXHEX, {"--bogus"}, "", 1, exactly(""), starting(unknown("vexhex", "--bogus") + " FILE\n")},
    {VEXLIST, {"-x"}, "", 1, exactly(""), starting(unknown("vexlist", "-x") + " FILE\n")},
    {VEXPROBE, {"--bogus"}, "", 1, exactly(""), starting(unknown("vexprobe", "--bogus") + "\n")},
    {VEXMAP, {"--bogus"}, "", 1, exactly(""), starting(unknown("vexmap", "--bogus") + "\n")},
    {VEXFONT, {"--bogus"}, "", 1, exactly(""), exactly(font_help)},
    {VEXFONT, {"-f.chr", "out.g80"}, "", 1, exactly(""), exactly(font_help)},
    // "--" ends the options and is not counted.
    {VEXHEX, {"--", "-x"}, "", 0, exactly(dump_of_x), exactly("")},
    {VEXLIST, {"--", "-x", "ignored"}, "", 0, exactly(listing_of_x), exactly("")},
    {VEXHEX, {"--"}, "", 1, exactly(""), starting("Usage: vexhex FILE\n")},
    {VEXHEX,
     {"--", "--help"},
     "",
     1,
     exactly("G-80 Sprite Reader-- \t--help\nError opening file... Exiting.\n"),
     exactly("vexhex: --help: No such file or directory\n")},
    {VEXMAP, {"--"}, "", 0, starting("G-80 Address PROM decoder\naddress= 0000-03FF"), exactly("")},
    {VEXFONT, {"--", "-f.chr"}, "", 0, starting(font_banner), exactly("")},
    {VEXFONT,
     {"--", "--bogus"},
     "",
     1,
     exactly(""),
     exactly("\nFontDisplay: Can not open input file --bogus.\n"
             "vexfont: --bogus: No such file or directory\n")},
    {VEXPACK, {"--", "-b.g80", "-o.bin"}, "", 0, starting("; vexpack"), exactly("")},
    {VEXPACK, {"-o.bin", "--", "-b.g80"}, "", 1, exactly(""), starting("vexpack: unknown option")},
    // "-" alone is a file name, here one that does not exist.
    {VEXHEX,
     {"-"},
     "",
     1,
     exactly("G-80 Sprite Reader-- \t-\nError opening file... Exiting.\n"),
     exactly("vexhex: -: No such file or directory\n")},
    // Arguments after the file name are ignored, options among them too; vexprobe ignores all
    // but an option, since it asks for its file.
    {VEXHEX, {"-x", "--bogus"}, "", 1, exactly(""), starting(unknown("vexhex", "-x"))},
    {VEXHEX, {"--", "-x", "--bogus"}, "", 0, exactly(dump_of_x), exactly("")},
    {VEXPROBE, {"rom.bin", "--bogus"}, "-x 0\n", 0, exactly(probe_of_x), exactly("")},
    // vexmap reads no file and takes no argument.
    {VEXMAP,
     {"rom.bin"},
     "",
     1,
     exactly(""),
     starting("vexmap: takes no argument (rom.bin)\nUsage: vexmap\n")},
    // vexdemo: the standard options and nothing else, before a window is asked for.
    {VEXDEMO, {"--help"}, "", 0, starting("Usage: vexdemo\n"), exactly("")},
    {VEXDEMO, {"-h"}, "", 0, starting("Usage: vexdemo\n"), exactly("")},
    {VEXDEMO,
     {"--version"},
     "",
     0,
     exactly(std::string("vexdemo ") + VEX_VERSION + "\n"),
     exactly("")},
    {VEXDEMO,
     {"--bogus"},
     "",
     1,
     exactly(""),
     exactly("vexdemo: unknown option --bogus\nTry 'vexdemo --help'.\n")},
    {VEXDEMO,
     {"rom.bin"},
     "",
     1,
     exactly(""),
     exactly("vexdemo: takes no file (rom.bin)\nTry 'vexdemo --help'.\n")},
    // The window programs read their one file the same way.
    {VEXDRAW,
     {"--bogus"},
     "",
     1,
     exactly(""),
     exactly("vexdraw: unknown option --bogus\nTry 'vexdraw --help'.\n")},
    {VEXVIEW,
     {"--", "-x"},
     "",
     1,
     exactly(no_mouse),
     exactly("vexview: no display found (DISPLAY is not set), so no window can open\n")},
};

std::string shown(const Call& run) {
  std::string text = std::filesystem::path(run.path).filename().string();
  for (const std::string& argument : run.arguments) text += " '" + argument + "'";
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
    std::vector<std::string> args{run.path};
    args.insert(args.end(), run.arguments.begin(), run.arguments.end());
    const support::ChildResult result = support::run_child(
        args, {.folder = folder.path(),
               .input = run.input,
               .unset_environment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
    EXPECT_EQ(result.status, run.status);
    expect_text(result.out, run.out, "standard output");
    expect_text(result.err, run.err, "the error stream");
    // Only the runs that were meant to write did.
    if (run.path == std::string(VEXPACK) && run.status == 0) {
      EXPECT_TRUE(std::filesystem::exists(folder / "-o.bin"));
      std::filesystem::remove(folder / "-o.bin");
    }
    EXPECT_EQ(support::folder_entries(folder.path()), fixtures);
  }
}

}  // namespace
