// vexfont run as a process: the shapes and console lines of small fonts, the command line and
// open failures, the refusal of every malformed font before any output, and write failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fontconv/chr_writer.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace support;
using chr::end;
using chr::line_to;
using chr::move_to;

// Runs the converter as a child process and compares its exit status, its two console streams and
// the files left in the folder with exact expected values. The fonts come from chr::build_font,
// and the helpers patched, resized and appended damage a valid image in one place. The conversions
// table drives the successful runs and the refusals table the malformed fonts, while single tests
// cover the command line, files that cannot be opened or read, and outputs that fail during or
// after the conversion.
const std::string vexfont = VEXFONT_PATH;
const std::string banner =
    "Borland to G-80 Font Convertor (vex toolkit developers <vex-dev@example.org>)\n";
// Opcode 1 at (3, 3), a point none of the moves here use: if the converter took it over, 272 and
// 184 would appear in the shapes.
const chr::Command do_scan{1, 3, 3};

// Fixes the parts of a layout that do not matter to these tests, leaving the code range and the
// glyphs to vary.
chr::Font_Layout font(int first, int nchrs, std::vector<chr::Glyph> glyphs) {
  return {"vexfont test font\r\n", "TEST", first, nchrs, 8, 0, 0, std::move(glyphs)};
}

// One successful run: the font to build and the exact text expected on standard output and in the
// shapes. The name is shown when the row fails.
struct Conversion {
  const char* name;
  chr::Font_Layout layout;
  std::string progress;  // the lines after the banner
  std::string shapes;
};

// A shape is a count, End included, followed by x, y and a third number for each command. The
// expected points follow x = 224 + 16 * x and y = 232 - 16 * y, so (1, 2) gives 240 and 200, and
// (-64, 63) gives -800 and -776. The third number is 14 after a line and 0 after a move, and Do
// Scan and End repeat the whole previous point. In the row below 0x30, the point left for 0x30 is
// the line's (2, 3), giving 256, 184 and 14, not the later moves to (4, 4) and (6, 6).
const Conversion conversions[] = {
    {"move, line and end; the first character 0x30 comes first",
     font(0x30, 1, {{0x30, 6, {move_to(1, 2), line_to(3, 2), end}}}), "Converting: 30 (0)\n",
     "3\n240\n200\n0\n272\n200\n14\n272\n200\n14\n"},
    {"a bare End repeats the start point", font(0x30, 1, {{0x30, 6, {end}}}),
     "Converting: 30 (0)\n", "1\n224\n232\n0\n"},
    {"an absent character writes nothing",
     font(0x30, 3, {{0x30, 6, {move_to(1, 1), end}}, {0x32, 6, {line_to(2, 2), end}}}),
     "Converting: 30 (0)\nConverting: 32 (2)\n",
     "2\n240\n216\n0\n240\n216\n0\n2\n256\n200\n14\n256\n200\n14\n"},
    {"a move is carried to the next character; Do Scan and End repeat it",
     font(0x30, 2, {{0x30, 6, {move_to(1, 1), end}}, {0x31, 6, {do_scan, end}}}),
     "Converting: 30 (0)\nConverting: 31 (1)\n",
     "2\n240\n216\n0\n240\n216\n0\n2\n240\n216\n0\n240\n216\n0\n"},
    {"below 0x30 only Line To changes the point",
     font(0x2E, 3,
          {{0x2E, 6, {move_to(5, 5), line_to(2, 3), move_to(4, 4), end}},
           {0x2F, 6, {move_to(6, 6), do_scan, end}},
           {0x30, 6, {end}}}),
     "Converting: 30 (0)\n", "1\n256\n184\n14\n"},
    {"above 0x7A nothing is written",
     font(0x7A, 2, {{0x7A, 6, {move_to(1, 1), end}}, {0x7B, 6, {line_to(2, 2), end}}}),
     "Converting: 7a (z)\n", "2\n240\n216\n0\n240\n216\n0\n"},
    {"extreme coordinates", font(0x30, 1, {{0x30, 6, {move_to(-64, 63), line_to(63, -64), end}}}),
     "Converting: 30 (0)\n", "3\n-800\n-776\n0\n1232\n1256\n14\n1232\n1256\n14\n"},
};

TEST(Vexfont, WritesShapesToANamedFile) {
  for (const Conversion& c : conversions) {
    SCOPED_TRACE(c.name);
    TempFolder folder{TempFolder::Enter::no};
    write_file(folder / "font.chr", chr::build_font(c.layout));
    const ChildResult run = run_child({vexfont, folder / "font.chr", folder / "out.g80"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // With a named output the banner and progress lines still go to standard output, while the
    // shapes go only to the file.
    EXPECT_EQ(run.out, banner + c.progress);
    EXPECT_EQ(read_file(folder / "out.g80"), c.shapes);
    // Exactly these two names may remain, so a leftover working file would fail the test.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"font.chr", "out.g80"}));
  }
}

TEST(Vexfont, InterleavesProgressAndShapesOnStandardOutput) {
  TempFolder folder{TempFolder::Enter::no};
  write_file(folder / "font.chr",
             chr::build_font(font(0x30, 2,
                                  {{0x30, 6, {move_to(1, 2), line_to(3, 2), end}},
                                   {0x31, 6, {line_to(0, 0), end}}})));
  // Without an output name the shapes share standard output with the progress lines, so each
  // character's line must come just before its own shape.
  const ChildResult run = run_child({vexfont, folder / "font.chr"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, banner +
                         "Converting: 30 (0)\n3\n240\n200\n0\n272\n200\n14\n272\n200\n14\n"
                         "Converting: 31 (1)\n2\n224\n232\n14\n224\n232\n14\n");
}

TEST(Vexfont, HelpTextForAWrongNumberOfArguments) {
  const std::string help =
      "Borland to G-80 Vector Font Convertor\n"
      "Written by the vex toolkit developers <vex-dev@example.org>\n"
      "Stroke font reading written for the vex toolkit from the font file layout\n"
      "\n"
      "Usage is:  vexfont [input file name] [output file name] \n";
  // One or two names are accepted, so no name and three names are the nearest counts on either
  // side.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{vexfont}, std::vector<std::string>{vexfont, "a", "b", "c"}}) {
    const ChildResult run = run_child(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, help);
    EXPECT_EQ(run.out, "");
  }
}

// --help is answered wherever it stands; a font that is really named --help is reached by a path.
TEST(Vexfont, HelpOptionAndAFontNamedLikeIt) {
  TempFolder folder{TempFolder::Enter::no};
  write_file(folder / "--help", chr::build_font(font(0x30, 1, {{0x30, 6, {end}}})));
  const ChildResult help = run_child({vexfont, "--help"}, {.folder = folder.path()});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Borland to G-80 Vector Font Convertor\n"));
  EXPECT_NE(help.out.find("Usage is:  vexfont [input file name] [output file name] \n"),
            std::string::npos);
  EXPECT_EQ(help.err, "");
  const ChildResult converted =
      run_child({vexfont, "./--help", "out.g80"}, {.folder = folder.path()});
  EXPECT_EQ(converted.status, 0) << converted.err;
  EXPECT_EQ(read_file(folder / "out.g80"), "1\n224\n232\n0\n");
}

TEST(Vexfont, InputThatCannotBeOpened) {
  TempFolder folder{TempFolder::Enter::no};
  // The input is read before the output is opened, so out.g80 must not come into being.
  const ChildResult run = run_child({vexfont, folder / "missing.chr", folder / "out.g80"});
  EXPECT_EQ(run.status, 1);
  // The / operator binds tighter than +, so each path is joined before the text around it is
  // added. Two messages are expected: the converter's own line, then the program name with the
  // system's reason.
  EXPECT_EQ(run.err, "\nFontDisplay: Can not open input file " + folder / "missing.chr" +
                         ".\nvexfont: " + folder / "missing.chr" + ": No such file or directory\n");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(folder.names().empty());
}

TEST(Vexfont, OutputThatCannotBeOpened) {
  TempFolder folder{TempFolder::Enter::no};
  write_file(folder / "font.chr", chr::build_font(font(0x30, 1, {{0x30, 6, {end}}})));
  // The first path lies in a folder that does not exist and the second is itself a folder, so
  // neither can be opened for writing.
  for (const std::string& output : {folder / "no/such/folder.g80", folder / "."}) {
    const ChildResult run = run_child({vexfont, folder / "font.chr", output});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "\nFontDisplay: Can not open output file " + output + ".\n");
    // The output is opened before the font is loaded and the banner printed, so nothing has
    // reached standard output yet.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"font.chr"});
  }
}

// A folder cannot be opened as a font; the process's own memory file opens and then fails its
// first read (EIO at address 0).
TEST(Vexfont, InputThatCannotBeOpenedOrRead) {
  TempFolder folder{TempFolder::Enter::no};
  const struct {
    std::string input;
    const char* message;
    const char* reason;
  } cases[] = {{folder / ".", "\nFontDisplay: Can not open input file ", "Is a directory"},
               {"/proc/self/mem", "\nFontDisplay: Can not read input file ", "Input/output error"}};
  for (const auto& c : cases) {
    const ChildResult run = run_child({vexfont, c.input, folder / "out.g80"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.message + c.input + ".\nvexfont: " + c.input + ": " + c.reason + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(folder.names().empty());
  }
}

// Malformed fonts, each a small valid font with one fault.
std::vector<std::uint8_t> two_characters() {
  // The tables end at 144 + 2 * 3 = 150, and 8 bytes of definitions follow, with 0x30 at offset 0
  // and 0x31 at offset 4. The sizes and offsets in refusals are chosen around these numbers.
  return chr::build_font(
      font(0x30, 2, {{0x30, 6, {move_to(1, 2), end}}, {0x31, 6, {line_to(1, 1), end}}}));
}

// Overwrites bytes in its own copy without changing the length, so at plus the size of with must
// stay within the image.
std::vector<std::uint8_t> patched(std::vector<std::uint8_t> bytes, std::size_t at,
                                  std::vector<std::uint8_t> with) {
  std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

// Cuts the image short or pads it with zero bytes, depending on the size asked for.
std::vector<std::uint8_t> resized(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size, 0);
  return bytes;
}

std::vector<std::uint8_t> appended(std::vector<std::uint8_t> bytes, std::uint8_t byte) {
  bytes.push_back(byte);
  return bytes;
}

// Counted from the start of the image: nchrs follows the one-byte sig at 128, first is byte 4 of
// the header, and the second offset sits 2 bytes into the tables at 144.
constexpr std::size_t nchrs_at = 129, first_at = 132, second_offset_at = 146;

// A damaged image and the phrase expected for it, without the file name and the final period that
// the message adds.
struct Refusal {
  const char* name;
  std::vector<std::uint8_t> image;
  std::string reason;
};

const Refusal refusals[] = {
    {"shorter than the header", resized(two_characters(), 143),
     "it is not a stroke font (the file is shorter than a font's header)"},
    {"shorter than the tables", resized(two_characters(), 149),
     "the file is shorter than its offset and width tables"},
    {"no characters", patched(two_characters(), nchrs_at, {0x00, 0x00}),
     "it is not a stroke font (its header counts 0 characters)"},
    {"negative character count", patched(two_characters(), nchrs_at, {0xFF, 0xFF}),
     "it is not a stroke font (its header counts -1 characters)"},
    {"first of 128", patched(two_characters(), first_at, {0x80}),
     "it is not a stroke font (its first character code 128 is 128 or more)"},
    {"codes past 255", chr::build_font(font(0x7F, 130, {{0x7F, 6, {end}}})),
     "it is not a stroke font (its character codes 127 to 256 run past 255)"},
    {"64 KiB", resized(two_characters(), 65536), "the file is 64 KiB or larger"},
    {"offset past the definitions", patched(two_characters(), second_offset_at, {0x08, 0x00}),
     "the offset 8 of character 31 points outside the stroke definitions"},
    {"negative offset", patched(two_characters(), second_offset_at, {0x00, 0x80}),
     "the offset -32768 of character 31 points outside the stroke definitions"},
    {"no definitions at all", chr::build_font(font(0x30, 1, {{0x30, 6, {}}})),
     "the offset 0 of character 30 points outside the stroke definitions"},
    {"no End before the end of the file",
     chr::build_font(font(0x30, 2, {{0x30, 6, {end}}, {0x31, 6, {move_to(1, 1), line_to(2, 2)}}})),
     "the strokes of character 31 reach the end of the file without an End command"},
    {"a half command at the end of the file",
     appended(chr::build_font(font(0x30, 1, {{0x30, 6, {move_to(1, 1)}}})), 0x00),
     "the strokes of character 30 reach the end of the file without an End command"},
};

TEST(Vexfont, RefusesMalformedFontsBeforeAnyOutput) {
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    TempFolder folder{TempFolder::Enter::no};
    write_file(folder / "font.chr", r.image);
    const std::string message =
        "\nFontDisplay: Can not convert " + folder / "font.chr" + ": " + r.reason + ".\n";
    // The second round has no output name, so the shapes would go to standard output; the refusal
    // must read the same either way.
    for (const bool named : {true, false}) {
      std::vector<std::string> args{vexfont, folder / "font.chr"};
      if (named) args.push_back(folder / "out.g80");
      const ChildResult run = run_child(args);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, message);
      EXPECT_EQ(run.out, "");
      // The output has already been opened when the font is refused, so this also checks that
      // abandoning it leaves nothing behind.
      EXPECT_EQ(folder.names(), std::vector<std::string>{"font.chr"});
    }
  }
}

TEST(Vexfont, RefusedFontLeavesAnEarlierOutputFile) {
  TempFolder folder{TempFolder::Enter::no};
  // The image of the first row, cut to 143 bytes, is refused only after the output was opened,
  // which is when the earlier file could be lost.
  write_file(folder / "font.chr", refusals[0].image);
  write_file(folder / "out.g80", std::string("1\n224\n232\n0\n"));
  const ChildResult run = run_child({vexfont, folder / "font.chr", folder / "out.g80"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(read_file(folder / "out.g80"), "1\n224\n232\n0\n");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"font.chr", "out.g80"}));
}

TEST(Vexfont, ReportsAFullDevice) {
  TempFolder folder{TempFolder::Enter::no};
  write_file(folder / "font.chr", two_characters());
  ASSERT_EQ(run_child({vexfont, folder / "font.chr", folder / "whole.g80"}).status, 0);
  const std::size_t size = read_file(folder / "whole.g80").size();
  const ChildResult named = run_child({vexfont, folder / "font.chr", "/dev/full"});
  EXPECT_EQ(named.status, 1);
  EXPECT_EQ(named.err,
            "\nFontDisplay: Can not write output file /dev/full.\nvexfont: writing /dev/full "
            "failed (No space left on device); it is not a plain file: 0 of the " +
                std::to_string(size) + " bytes reached it\n");
  const ChildResult standard =
      run_child({vexfont, folder / "font.chr"}, {.stdout_path = "/dev/full"});
  EXPECT_EQ(standard.status, 1);
  EXPECT_EQ(standard.err, "\nFontDisplay: Can not write standard output.\n");
}

// The progress lines go to standard output; when it fails after the output file was put in
// place, the message says that the file was written, and it was.
TEST(Vexfont, StandardOutputThatFailsAfterTheOutputFileSaysItWasWritten) {
  TempFolder folder{TempFolder::Enter::no};
  write_file(folder / "font.chr", two_characters());
  const std::string out = folder / "out.g80";
  // The converter commits the output file before it flushes standard output. The failed flush then
  // makes the status 1, which also leads to abandon_output, and that call must leave the committed
  // file in place.
  const ChildResult run =
      run_child({vexfont, folder / "font.chr", out}, {.stdout_path = "/dev/full"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "\nFontDisplay: Can not write standard output; the output file " + out +
                         " was written.\n");
  const std::string whole = folder / "whole.g80";
  // A second run with a working standard output gives the complete file to compare with, so a
  // shortened first file would be noticed.
  ASSERT_EQ(run_child({vexfont, folder / "font.chr", whole}).status, 0);
  EXPECT_EQ(read_file(out), read_file(whole));
}

// --help gives the help text and then the options it takes; a wrong count of names gets the
// help text alone, on the error stream.
TEST(Vexfont, HelpListsTheOptions) {
  const ChildResult help = run_child({vexfont, "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Borland to G-80 Vector Font Convertor\n")) << help.out;
  const std::size_t options = help.out.find(
      "Usage is:  vexfont [input file name] [output file "
      "name] \n");
  ASSERT_NE(options, std::string::npos) << help.out;
  for (const char* line : {"\nOptions:\n", "\n  -h, --help ", "\n  --version ", "\n  -- "})
    EXPECT_NE(help.out.find(line, options), std::string::npos) << line;
  const ChildResult none = run_child({vexfont});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, help.out.substr(0, help.out.find('\n', options) + 1));
}

TEST(Vexfont, FailedWriteKeepsTheEarlierFile) {
  TempFolder folder{TempFolder::Enter::no};
  write_file(folder / "font.chr", two_characters());
  write_file(folder / "out.g80", std::string("earlier\n"));
  const ChildResult run =
      run_child({vexfont, folder / "font.chr", folder / "out.g80"}, {.file_size_limit = 8});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "\nFontDisplay: Can not write output file " + folder / "out.g80" +
                         ".\nvexfont: writing " + folder / "out.g80" +
                         " failed (File too large); the file was not changed\n");
  EXPECT_EQ(read_file(folder / "out.g80"), "earlier\n");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"font.chr", "out.g80"}));
}

// A file of two links is written in place: once emptied its old content is gone, and the
// message after the classic "Can not write output file" line says what the file holds.
TEST(Vexfont, FailedWriteInPlaceSaysWhatIsLeftOfTheFile) {
  TempFolder folder{TempFolder::Enter::no};
  write_file(folder / "font.chr", two_characters());
  write_file(folder / "out.g80", std::string("earlier\n"));
  std::filesystem::create_hard_link(folder / "out.g80", folder / "other.g80");
  const ChildResult run =
      run_child({vexfont, folder / "font.chr", folder / "out.g80"}, {.file_size_limit = 8});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "\nFontDisplay: Can not write output file " + folder / "out.g80" +
                         ".\nvexfont: writing " + folder / "out.g80" +
                         " failed (File too large); its old content is lost: the file holds 8 "
                         "bytes\n");
  EXPECT_EQ(read_file(folder / "other.g80").size(), 8u);
}

TEST(Vexfont, ReplacesAnEarlierFileOnSuccess) {
  TempFolder folder{TempFolder::Enter::no};
  write_file(folder / "font.chr", chr::build_font(font(0x30, 1, {{0x30, 6, {end}}})));
  // The earlier text is 22 bytes long and the new one 12, so writing over it without cutting it
  // would leave a visible tail.
  write_file(folder / "out.g80", std::string("a longer earlier file\n"));
  const ChildResult run = run_child({vexfont, folder / "font.chr", folder / "out.g80"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_file(folder / "out.g80"), "1\n224\n232\n0\n");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"font.chr", "out.g80"}));
}

}  // namespace
