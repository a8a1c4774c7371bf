// vexsheet as a process: the SVG of a small bank and of a small ROM image (cells, labels, lines,
// dashed moves, warning marks), the PNG read back, the bounds of the input and of the sheet, and
// failures that keep the old output.
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "beam/beam_output.h"
#include "beam/beam_path.h"
#include "beam/light_layer.h"
#include "g80/colours.h"
#include "platform/font.h"
#include "tests/support/tool_test.h"

namespace {

// Shape 0: a 10 px square's top, right and bottom, the right side a move; shape 1 left at its
// start point; shape 2: a vector of 300 pixels, whose length wraps.
const std::string small_bank =
    "4\n100\n100\n0\n110\n100\n15\n110\n110\n0\n100\n110\n15\n"
    "1\n224\n232\n0\n"
    "2\n10\n10\n0\n310\n10\n15\n";

// At 0: 10 px right (beam on), then 10 px down (a move, end of shape). At 8: a record that is no
// vector (high angle byte 4), one of length byte 0, then 10 px up with the end flag.
const Bytes small_rom = {0x7F, 0x0B, 0xFF, 0x00, 0x80, 0x0B, 0x00, 0x02, 0x7F, 0x05,
                         0x00, 0x04, 0x7F, 0x00, 0x00, 0x02, 0xFF, 0x0B, 0xFF, 0x03};

// The elements of cell `index` of an SVG sheet.
std::string cell_of(const std::string& svg, int index) {
  const std::size_t from = svg.find("<g id=\"cell-" + std::to_string(index) + "\">");
  if (from == std::string::npos) return "";
  return svg.substr(from, svg.find("</g>", from) - from);
}

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

using VexsheetTest = ToolTest;

TEST_F(VexsheetTest, SvgOfABankHasACellPerShapeWithVectors) {
  fixture("small.g80", as_bytes(small_bank));
  const ToolResult result = run(VEXSHEET, {"--mono", "small.g80", "small.svg"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string svg = read_text(folder / "small.svg");
  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  EXPECT_NE(svg.find("width=\"320\" height=\"208\""), std::string::npos);  // two cells, one row
  EXPECT_NE(svg.find("<title>small.g80: 2 shapes of a shape bank</title>"), std::string::npos);
  EXPECT_EQ(cell_of(svg, 2), "");

  const std::string square = cell_of(svg, 0);
  EXPECT_NE(square.find(">shape 0</text>"), std::string::npos);
  EXPECT_NE(square.find(">3 records</text>"), std::string::npos);
  // Scaled by 14 into the cell's drawing area: top and bottom solid, the right side dashed.
  EXPECT_NE(square.find("<line data-kind=\"beam\" x1=\"10.00\" y1=\"60.00\" x2=\"150.00\" "
                        "y2=\"60.00\" stroke=\"#000000\""),
            std::string::npos);
  EXPECT_NE(square.find("<line data-kind=\"move\" x1=\"150.00\" y1=\"60.00\" x2=\"150.00\" "
                        "y2=\"200.00\" stroke=\"#909090\" stroke-width=\"1\" "
                        "stroke-dasharray=\"4 3\"/>"),
            std::string::npos);
  EXPECT_NE(square.find("<line data-kind=\"beam\" x1=\"150.00\" y1=\"200.00\" x2=\"10.00\" "),
            std::string::npos);
  EXPECT_EQ(count_of(square, "<line "), 3);
  EXPECT_EQ(count_of(square, "data-kind=\"mark\""), 0);
  EXPECT_EQ(count_of(square, "data-kind=\"warning\""), 0);

  const std::string long_vector = cell_of(svg, 1);
  EXPECT_NE(long_vector.find(">shape 2</text>"), std::string::npos);
  EXPECT_NE(long_vector.find(">1 record</text>"), std::string::npos);
  EXPECT_NE(long_vector.find("data-kind=\"warning\""), std::string::npos);
  EXPECT_NE(long_vector.find(">! 1</text>"), std::string::npos);
  EXPECT_EQ(count_of(long_vector, "data-kind=\"mark\""), 1);
}

// A FIFO can be read once: the bank is drawn from what was read when the kind of input was
// decided, not read a second time (which would wait for a writer that has gone).
TEST_F(VexsheetTest, BankFromAFifoIsReadOnce) {
  ASSERT_EQ(mkfifo((folder / "pipe.g80").c_str(), 0644), 0);
  std::thread writer([this] {
    const int fd = ::open((folder / "pipe.g80").c_str(), O_WRONLY);  // waits for vexsheet
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::write(fd, small_bank.data(), small_bank.size()),
              static_cast<ssize_t>(small_bank.size()));
    ::close(fd);
  });
  const ToolResult result = run(VEXSHEET, {"pipe.g80", "pipe.svg"});
  writer.join();
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string svg = read_text(folder / "pipe.svg");
  EXPECT_NE(svg.find("<title>pipe.g80: 2 shapes of a shape bank</title>"), std::string::npos);
}

TEST_F(VexsheetTest, SvgOfARomImageFromItsStartsOrGivenAddresses) {
  fixture("small.bin", small_rom);
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {{"small.bin", "s.svg"}, {"0x0000", "0x0008"}},  // 20, the end, is no start
      {{"--at", "8,0x4,0", "small.bin", "s.svg"}, {"0x0008", "0x0004", "0x0000"}},
  };
  for (const Case& c : cases) {
    const ToolResult result = run(VEXSHEET, c.arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string svg = read_text(folder / "s.svg");
    EXPECT_EQ(count_of(svg, "<g id=\"cell-"), static_cast<int>(c.labels.size()));
    for (std::size_t i = 0; i < c.labels.size(); ++i)
      EXPECT_NE(cell_of(svg, static_cast<int>(i)).find(">" + c.labels[i] + "</text>"),
                std::string::npos)
          << c.labels[i];
  }
  const std::string svg = read_text(folder / "s.svg");
  const std::string first = cell_of(svg, 2);  // from 0: a line, then a dashed move, no marks
  EXPECT_NE(first.find(">2 records</text>"), std::string::npos);
  EXPECT_EQ(count_of(first, "data-kind=\"beam\""), 1);
  EXPECT_EQ(count_of(first, "stroke-dasharray"), 1);
  EXPECT_EQ(count_of(first, "data-kind=\"mark\""), 0);
  const std::string second = cell_of(svg, 0);  // from 8: two marked records, then the line
  EXPECT_NE(second.find(">3 records</text>"), std::string::npos);
  EXPECT_NE(second.find(">! 2</text>"), std::string::npos);
  EXPECT_EQ(count_of(second, "data-kind=\"mark\""), 2);
  EXPECT_EQ(count_of(second, "<line "), 2);    // the skipped record draws nothing
  const std::string from_4 = cell_of(svg, 1);  // from 4: the move, which ends the shape
  EXPECT_NE(from_4.find(">1 record</text>"), std::string::npos);
}

// A PNG file's size and, as RGB, `count` of its rows from `top` (all of them by default).
struct Picture {
  int width = 0, height = 0, top = 0;
  std::vector<png_byte> rgb;
  std::array<int, 3> at(int x, int y) const {
    const png_byte* p = &rgb[(static_cast<std::size_t>(y - top) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
};

// The two steps of reading under libpng's error jump: no object with a destructor lives in these
// frames, to which libpng jumps back when the file is damaged.
bool read_header(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_read_info(png, info);
  png_set_expand(png);
  png_read_update_info(png, info);
  return png_get_bit_depth(png, info) == 8 && png_get_channels(png, info) == 3;
}

bool read_rows(png_structp png, const Picture& picture, png_bytep kept, png_bytep skipped) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
  const int end = picture.top + static_cast<int>(picture.rgb.size() / stride);
  for (int y = 0; y < picture.height; ++y)
    png_read_row(png, y >= picture.top && y < end ? kept + (y - picture.top) * stride : skipped,
                 nullptr);
  png_read_end(png, nullptr);
  return true;
}

// Decoded row by row, so that a tall sheet costs only the rows kept; width 0 when unreadable.
Picture read_png(const std::filesystem::path& path, int top = 0, int count = 1 << 30) {
  Picture picture;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return picture;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  if (read_header(png, info)) {
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    picture.top = std::min(top, picture.height);
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
    picture.rgb.resize(stride * std::min(count, picture.height - picture.top));
    std::vector<png_byte> skipped(stride);
    if (!read_rows(png, picture, picture.rgb.data(), skipped.data())) picture.width = 0;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return picture;
}

// Whether character c is drawn in black in the 8x8 font with its corner at (x, y).
bool shows(const Picture& picture, int x, int y, char c) {
  const platform::Glyph& g = platform::glyph(static_cast<unsigned char>(c));
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col)
      if ((picture.at(x + col, y + row) == std::array<int, 3>{0, 0, 0}) !=
          ((g[row] & (0x80 >> col)) != 0))
        return false;
  return true;
}

// The text in black in the 8x8 font from (x, y), at most `length` characters and not past the
// picture's right edge, trailing spaces dropped; '#' where no glyph matches.
std::string text_at(const Picture& picture, int x, int y, int length = 1 << 30) {
  std::string text;
  for (; x + 8 <= picture.width && static_cast<int>(text.size()) < length; x += 8) {
    char found = '#';
    for (char c = ' '; c <= '~'; ++c)
      if (shows(picture, x, y, c)) {
        found = c;
        break;
      }
    text += found;
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST_F(VexsheetTest, PngOfABankReadsBackWithItsLinesDashesAndMarks) {
  fixture("small.g80", as_bytes(small_bank));
  const ToolResult result = run(VEXSHEET, {"--mono", "small.g80", "Small.PNG"});
  ASSERT_EQ(result.status, 0) << result.err;
  const Picture picture = read_png(folder / "Small.PNG");
  ASSERT_EQ(picture.width, 320);
  ASSERT_EQ(picture.height, 208);
  const std::array<int, 3> black{0, 0, 0}, white{255, 255, 255}, grey{144, 144, 144},
      red{208, 0, 0}, frame{204, 204, 204};
  EXPECT_EQ(picture.at(80, 60), black);   // the square's top
  EXPECT_EQ(picture.at(80, 200), black);  // its bottom
  EXPECT_EQ(picture.at(150, 68), grey);   // the right side: 4 pixels on, 3 off from y = 60
  EXPECT_EQ(picture.at(150, 65), white);
  EXPECT_EQ(picture.at(80, 130), white);  // inside the square
  EXPECT_EQ(picture.at(0, 100), frame);
  int label = 0, marks = 0;
  for (int y = 32; y < 40; ++y)
    for (int x = 8; x < 64; ++x) label += picture.at(x, y) == black;  // "shape 0"
  for (int y = 24; y < 208; ++y)
    for (int x = 160; x < 320; ++x) marks += picture.at(x, y) == red;  // the wrapped vector
  EXPECT_GT(label, 40);
  EXPECT_GT(marks, 20);
}

// 65536 bytes of one-record shapes, each 10 px to the right: 16384 shapes.
Bytes all_end_records() {
  Bytes image;
  while (image.size() < 65536) image.insert(image.end(), {0xFF, 0x0B, 0xFF, 0x00});
  return image;
}

TEST_F(VexsheetTest, FullAddressSpaceOfShapesDrawsTheFirst4096AndSaysSo) {
  fixture("full.bin", all_end_records());
  const std::string title = "full.bin: 4096 of 16384 shapes of a ROM image (12288 left out)";
  const std::string warning =
      "vexsheet: warning: only the first 4096 of the 16384 shapes of full.bin are drawn; 12288 "
      "are left out\n";

  ToolResult result = run(VEXSHEET, {"full.bin", "full.svg"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, warning);
  const std::string svg = read_text(folder / "full.svg");
  EXPECT_NE(svg.find("<title>" + title + "</title>"), std::string::npos);
  EXPECT_EQ(count_of(svg, "<g id=\"cell-"), 4096);
  EXPECT_NE(cell_of(svg, 4095).find(">0x3FFC</text>"), std::string::npos);

  result = run(VEXSHEET, {"--mono", "full.bin", "full.png"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, warning);
  constexpr int height = 24 + 4096 / 8 * 184;  // 512 full rows of 8 cells
  const Picture top = read_png(folder / "full.png", 0, 40);
  EXPECT_EQ(top.width, 1280);
  EXPECT_EQ(top.height, height);
  EXPECT_EQ(text_at(top, 8, 8), title);
  EXPECT_EQ(text_at(top, 8, 32, 18), "0x0000");
  const Picture bottom = read_png(folder / "full.png", height - 184, 184);
  ASSERT_EQ(bottom.width, 1280);
  EXPECT_EQ(text_at(bottom, 7 * 160 + 8, height - 184 + 8, 18), "0x3FFC");
}

TEST_F(VexsheetTest, ImagesPastTheAddressSpaceAreRefusedButBanksAreReadWhole) {
  std::string bank;  // 78 full shapes of 100 points: about 140 KB of text
  for (int s = 0; s < 78; ++s) {
    bank += "100\r\n";
    for (int k = 0; k < 100; ++k) bank += std::to_string(1000 + k) + "\r\n-1000\r\n15\r\n";
  }
  fixture("full.g80", as_bytes(bank));
  ToolResult result = run(VEXSHEET, {"full.g80", "full.svg"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(count_of(read_text(folder / "full.svg"), "<g id=\"cell-"), 78);

  Bytes image = all_end_records();
  image.push_back(0xFF);
  fixture("long.bin", image);
  for (const char* input : {"long.bin", "/dev/zero"}) {
    result = run(VEXSHEET, {input, "long.png"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, std::string("vexsheet: ") + input +
                              " is longer than 65536 bytes, more than a ROM address space "
                              "holds; nothing drawn\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "long.png"));
  }
}

TEST_F(VexsheetTest, OneShapeIsTitledInTheSingularAndTheTitleFitsThePicture) {
  fixture("one.g80", as_bytes("2\n100\n100\n0\n110\n100\n15\n"));
  const std::string title = "one.g80: 1 shape of a shape bank";  // wider than one cell
  ASSERT_EQ(run(VEXSHEET, {"--mono", "one.g80", "one.svg"}).status, 0);
  const std::string svg = read_text(folder / "one.svg");
  EXPECT_NE(svg.find("<title>" + title + "</title>"), std::string::npos);
  EXPECT_NE(svg.find("width=\"272\" height=\"208\""), std::string::npos);
  ASSERT_EQ(run(VEXSHEET, {"--mono", "one.g80", "one.png"}).status, 0);
  const Picture picture = read_png(folder / "one.png");
  EXPECT_EQ(picture.width, 272);
  EXPECT_EQ(text_at(picture, 8, 8), title);
}

// By default, and with --colour (the last of --mono and --colour decides), each beam-on line has
// its record's colour on a black ground: yellow (14) is red 3, green 2, blue 2 in thirds of full
// intensity, which is pink, light red (12) red 3 alone. The title line's legend names both, each
// in its colour, and says that the editor's yellow is pink there.
TEST_F(VexsheetTest, ColourSheetDrawsEachLineInItsRecordsColourOnBlack) {
  fixture("two.g80", as_bytes("3\n100\n100\n0\n110\n100\n14\n110\n110\n12\n"));
  const std::string title_line =
      "two.g80: 1 shape of a shape bank  colours: light red, yellow (pink on the hardware)";
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{}, {"--colour"}, {"--mono", "--colour"}}) {
    std::vector<std::string> svg_run = options, png_run = options;
    svg_run.insert(svg_run.end(), {"two.g80", "two.svg"});
    png_run.insert(png_run.end(), {"two.g80", "two.png"});
    ASSERT_EQ(run(VEXSHEET, svg_run).status, 0);
    const std::string svg = read_text(folder / "two.svg");
    const int width = 16 + 8 * static_cast<int>(title_line.size());
    EXPECT_NE(svg.find("width=\"" + std::to_string(width) + "\" height=\"208\""),
              std::string::npos);
    EXPECT_NE(svg.find("fill=\"#000000\"/>"), std::string::npos);  // the ground
    EXPECT_NE(svg.find("fill=\"#ffffff\">two.g80: 1 shape of a shape bank</text>"),
              std::string::npos);
    EXPECT_NE(svg.find("fill=\"#ffffff\">colours: </text>"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#ff0000\">light red</text>"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#ffaaaa\">, yellow (pink on the hardware)</text>"),
              std::string::npos);
    const std::string cell = cell_of(svg, 0);
    EXPECT_NE(cell.find("<line data-kind=\"beam\" x1=\"10.00\" y1=\"60.00\" x2=\"150.00\" "
                        "y2=\"60.00\" stroke=\"#ffaaaa\""),
              std::string::npos);
    EXPECT_NE(cell.find("<line data-kind=\"beam\" x1=\"150.00\" y1=\"60.00\" x2=\"150.00\" "
                        "y2=\"200.00\" stroke=\"#ff0000\""),
              std::string::npos);

    ASSERT_EQ(run(VEXSHEET, png_run).status, 0);
    const Picture picture = read_png(folder / "two.png");
    ASSERT_EQ(picture.width, width);
    EXPECT_EQ(picture.at(80, 60), (std::array<int, 3>{255, 170, 170}));  // the top, yellow
    EXPECT_EQ(picture.at(150, 130), (std::array<int, 3>{255, 0, 0}));    // the side, light red
    EXPECT_EQ(picture.at(80, 130), (std::array<int, 3>{0, 0, 0}));       // the ground
  }
}

// A colour code that no editor colour encodes to is named by its code: here 1, blue at a third.
TEST_F(VexsheetTest, ColourLegendNamesOtherCodesByNumber) {
  fixture("one.bin", {0x83, 0x0B, 0x00, 0x00});  // beam on, colour code 1, end of shape
  ASSERT_EQ(run(VEXSHEET, {"one.bin", "one.svg"}).status, 0);
  const std::string svg = read_text(folder / "one.svg");
  EXPECT_NE(svg.find("fill=\"#000055\">code 01</text>"), std::string::npos);
  EXPECT_NE(cell_of(svg, 0).find("stroke=\"#000055\""), std::string::npos);
}

// The legend names every editor colour as the editor's palette does, and the two that the
// hardware shows as another colour with that colour: brown (code red 2, green 2) is olive and
// yellow (red 3, green 2, blue 2) is pink. Entries come in the order of their codes.
TEST_F(VexsheetTest, ColourLegendSaysWhichEditorColoursLookOtherOnTheHardware) {
  std::vector<std::uint8_t> rom;
  for (std::size_t i = 1; i < g80::CLUT.size(); ++i) {
    const bool last = i + 1 == g80::CLUT.size();
    rom.insert(rom.end(),
               {static_cast<std::uint8_t>(g80::CLUT[i] | (last ? 0x81 : 0x01)), 0x0B, 0x00, 0x00});
  }
  fixture("all.bin", rom);
  ASSERT_EQ(run(VEXSHEET, {"all.bin", "all.svg"}).status, 0);
  const std::string svg = read_text(folder / "all.svg");
  const std::string legend =  // in code order
      "blue, light blue, green, cyan, light green, light cyan, dark grey, red, magenta, brown "
      "(olive on the hardware), light grey, light red, light magenta, yellow (pink on the "
      "hardware), white";
  std::string shown;  // the legend's texts in a row, each drawn in its own colour
  for (std::size_t at = svg.find("data-kind=\"legend\""); at != std::string::npos;
       at = svg.find("data-kind=\"legend\"", at + 1)) {
    const std::size_t text = svg.find('>', at) + 1;
    shown += svg.substr(text, svg.find('<', text) - text);
  }
  EXPECT_EQ(shown, "colours: " + legend);
}

TEST_F(VexsheetTest, FailuresKeepTheOldOutput) {
  fixture("old.svg", as_bytes("old sheet"));
  fixture("small.bin", small_rom);
  fixture("empty.bin", {});
  fixture("fresh.g80", as_bytes("1\n224\n232\n0\n"));
  fixture("colour.g80", as_bytes("2\n0\n0\n0\n10\n0\n16\n"));
  std::filesystem::create_directory(folder / "a.svg");
  std::filesystem::create_hard_link(folder / "old.svg", folder / "linked.svg");
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"missing.g80", "old.svg"}, "vexsheet: missing.g80: No such file or directory"},
      {{"a.svg", "old.svg"}, "vexsheet: a.svg: Is a directory"},
      {{"colour.g80", "old.svg"},
       "vexsheet: colour.g80 is refused as the editor refuses it: a count outside 0..100 or a "
       "colour outside 0..15"},
      {{"fresh.g80", "old.svg"}, "vexsheet: fresh.g80 has no shape with a vector; nothing to draw"},
      {{"empty.bin", "old.svg"}, "vexsheet: empty.bin is empty; nothing to draw"},
      {{"--at", "0,11", "small.bin", "old.svg"},
       "vexsheet: address 11 is not the start of a record in small.bin (20 bytes)"},
      {{"--at", "0,,4", "small.bin", "old.svg"},
       "vexsheet: --at needs hexadecimal addresses separated by commas, not '0,,4'"},
      {{"small.bin", "old.txt"},
       "vexsheet: the output name old.txt ends neither in .svg nor in .png"},
      {{"small.bin", "a.svg"}, "vexsheet: cannot write a.svg: Is a directory"},
      {{"small.bin", "none/x.svg"}, "vexsheet: cannot write none/x.svg: No such file or directory"},
      {{"old.svg", "old.svg"},
       "vexsheet: old.svg and old.svg are the same file; the output would replace the input"},
      {{"old.svg", "./old.svg"},
       "vexsheet: old.svg and ./old.svg are the same file; the output would replace the input"},
      {{"linked.svg", "old.svg"},
       "vexsheet: linked.svg and old.svg are the same file; the output would replace the input"},
      {{"-x", "small.bin", "old.svg"}, "vexsheet: unknown option -x"},
      {{"small.bin"}, "vexsheet: an input and an output name are needed"},
      {{"small.bin", "old.svg", "more"}, "vexsheet: too many file names (more)"},
  };
  const auto names = [this] {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      found.insert(entry.path().filename());
    return found;
  };
  const std::set<std::string> before = names();
  for (const auto& c : cases) {
    const ToolResult result = run(VEXSHEET, c.arguments);
    EXPECT_EQ(result.status, 1) << c.message;
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.message);
    EXPECT_EQ(read_text(folder / "old.svg"), "old sheet") << c.message;
  }
  EXPECT_EQ(names(), before);  // no new file, no temporary left behind
}

// A device written through keeps nothing back: the message says how much of the sheet reached
// it, not that the file was not changed.
TEST_F(VexsheetTest, AFullDeviceSaysHowMuchOfTheSheetReachedIt) {
  fixture("small.bin", small_rom);
  ASSERT_EQ(run(VEXSHEET, {"small.bin", "sheet.svg"}).status, 0);
  const std::size_t size = read_text(folder / "sheet.svg").size();
  std::filesystem::create_symlink("/dev/full", folder / "full.svg");
  const ToolResult result = run(VEXSHEET, {"small.bin", "full.svg"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "vexsheet: writing full.svg failed (No space left on device); it is not "
            "a plain file: 0 of the " +
                std::to_string(size) + " bytes reached it\n");
}

// A drawing's text is drawn as records like any bytes, with a warning that names what converts
// it; other ROM images get no such warning.
TEST_F(VexsheetTest, ADrawingIsDrawnAsBytesWithAWarningNamingVexsvg) {
  fixture("ship.svg", as_bytes("<svg xmlns='http://www.w3.org/2000/svg'><line x2='9'/></svg>\n"));
  const ToolResult result = run(VEXSHEET, {"ship.svg", "ship.png"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err,
            "vexsheet: warning: ship.svg is an SVG drawing, drawn here as the bytes of a ROM "
            "image; vexsvg converts it into a shape bank (vexsvg ship.svg BANK.g80)\n");
  EXPECT_TRUE(std::filesystem::exists(folder / "ship.png"));
  fixture("small.bin", small_rom);
  EXPECT_EQ(run(VEXSHEET, {"small.bin", "small.png"}).err, "");
}

TEST_F(VexsheetTest, HelpPrintsTheUsage) {
  for (const char* option : {"-h", "--help"}) {
    const ToolResult result = run(VEXSHEET, {option, "x.g80"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(
        result.out.starts_with("Usage: vexsheet [--at ADDR,ADDR,...] [--colour|--mono] [--look "
                               "lines|beam [BEAM OPTIONS]]\n"
                               "                INPUT OUT.svg|OUT.png\n"));
    EXPECT_EQ(result.err, "");
  }
}

// The strokes of cell `index` of an SVG sheet of the lines look, in its pixels: its beam lines
// in their colours (the hardware's levels read back from the stroke colour) and its moves.
std::vector<beam::Stroke> strokes_of(const std::string& svg, int index) {
  std::vector<beam::Stroke> strokes;
  const std::string cell = cell_of(svg, index);
  for (std::size_t at = cell.find("<line "); at != std::string::npos;
       at = cell.find("<line ", at + 1)) {
    const std::string line = cell.substr(at, cell.find("/>", at) - at);
    const auto number = [&](const std::string& name) {
      return std::stod(line.substr(line.find(" " + name + "=\"") + name.size() + 3));
    };
    const bool lit = line.find("data-kind=\"beam\"") != std::string::npos;
    std::uint8_t code = 0;
    if (lit) {
      const std::string hex = line.substr(line.find("stroke=\"#") + 9, 6);
      for (int c = 0; c < 3; ++c)
        code = static_cast<std::uint8_t>(code << 2 |
                                         std::stoi(hex.substr(2 * c, 2), nullptr, 16) / 85);
    }
    strokes.push_back({number("x1"), number("y1"), number("x2"), number("y2"), lit, code});
  }
  return strokes;
}

// The beam look's PNG against the model's own drawing of the same strokes: every pixel of the
// cell's drawing area as the model shows it on the black ground, for a bank and for a ROM image,
// at the defaults and with settings given; and at stated points what the model says they show.
TEST_F(VexsheetTest, BeamLookDrawsEachCellAsTheModelDoes) {
  fixture("small.g80", as_bytes(small_bank));
  fixture("small.bin", small_rom);
  struct Case {
    const char* input;
    std::vector<std::string> options;
    beam::Settings settings;
  };
  beam::Settings fast, fixed, wide;
  fast.speed = 4;
  fixed.timing = beam::Timing::fixed;
  fixed.record_time = 50;
  wide.width = 4;
  wide.settle = 2;
  wide.saturation = 0.3;
  const Case cases[] = {
      {"small.g80", {}, {}},
      {"small.bin", {}, {}},
      {"small.g80", {"--beam-speed", "4"}, fast},
      {"small.g80", {"--beam-timing", "fixed", "--beam-record-time", "50"}, fixed},
      {"small.bin", {"--beam-width", "4", "--beam-settle", "2", "--beam-saturation", "0.3"}, wide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input + (c.options.empty() ? std::string() : " " + c.options[0]));
    ASSERT_EQ(run(VEXSHEET, {c.input, "lines.svg"}).status, 0);
    const std::vector<beam::Stroke> strokes = strokes_of(read_text(folder / "lines.svg"), 0);
    ASSERT_FALSE(strokes.empty());
    std::vector<std::string> arguments{"--look", "beam"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.insert(arguments.end(), {c.input, "beam.png"});
    const ToolResult result = run(VEXSHEET, arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    const Picture picture = read_png(folder / "beam.png");
    beam::Layer model(picture.width, picture.height);
    beam::deposit(model, strokes, c.settings);
    const std::vector<std::uint8_t> shown = beam::shown(model);
    int lit = 0;
    for (int y = 24 + 36; y < 24 + 36 + 140; ++y)
      for (int x = 8; x < 8 + 144; ++x) {
        const std::uint8_t* m = &shown[(static_cast<std::size_t>(y) * picture.width + x) * 3];
        ASSERT_EQ(picture.at(x, y), (std::array<int, 3>{m[0], m[1], m[2]})) << x << "," << y;
        lit += m[0] > 0;
      }
    EXPECT_GT(lit, 100);
  }
  // Stated points of the square at the defaults: its top line runs from (10, 60) to (150, 60);
  // its right side is a move from (150, 60) down to (150, 200), and the bottom line returns.
  ASSERT_EQ(run(VEXSHEET, {"--look", "beam", "small.g80", "beam.png"}).status, 0);
  const Picture picture = read_png(folder / "beam.png");
  const int middle = picture.at(80, 60)[0];
  EXPECT_GT(middle, 255 * 2 / 5);  // one pass: about half the saturation
  EXPECT_LT(middle, 255 * 3 / 5);
  EXPECT_EQ(picture.at(80, 60), (std::array<int, 3>{middle, middle, middle}));  // white, code 63
  EXPECT_GT(picture.at(10, 60)[0], middle);  // the corner, where the beam rests
  EXPECT_LT(picture.at(80, 61)[0], middle);  // the profile across the line
  EXPECT_GT(picture.at(80, 61)[0], 0);
  EXPECT_EQ(picture.at(80, 63), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(picture.at(150, 130), (std::array<int, 3>{0, 0, 0}));  // the move leaves nothing
  EXPECT_EQ(picture.at(80, 130), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(picture.at(0, 100), (std::array<int, 3>{72, 72, 72}));  // the frame stays
  int label = 0;                                                    // "shape 0" in white ink
  for (int y = 32; y < 40; ++y)
    for (int x = 8; x < 64; ++x) label += picture.at(x, y) == std::array<int, 3>{255, 255, 255};
  EXPECT_GT(label, 40);
  // A faster beam halves the light of the line's middle.
  ASSERT_EQ(run(VEXSHEET, {"--look", "beam", "--beam-speed", "4", "small.g80", "fast.png"}).status,
            0);
  EXPECT_NEAR(read_png(folder / "fast.png").at(80, 60)[0], middle / 2, 1);
}

// Bad beam settings and looks are refused before anything is read or written.
TEST_F(VexsheetTest, BadBeamSettingsAreRefusedAndNothingIsWritten) {
  fixture("old.png", as_bytes("old sheet"));
  fixture("small.bin", small_rom);
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--look", "glow"}, "vexsheet: --look needs 'lines' or 'beam', not 'glow'"},
      {{"--look", "beam", "--beam-timing", "slow"},
       "vexsheet: --beam-timing needs 'steady' or 'fixed', not 'slow'"},
      {{"--look", "beam", "--beam-speed", "fast"},
       "vexsheet: --beam-speed needs a number, not 'fast'"},
      {{"--look", "beam", "--beam-speed", "2x"}, "vexsheet: --beam-speed needs a number, not '2x'"},
      {{"--look", "beam", "--beam-width", ""}, "vexsheet: --beam-width needs a number, not ''"},
      {{"--look", "beam", "--beam-speed", "0"},
       "vexsheet: the beam speed must be more than 0 and at most 1000 (pixels per microsecond), "
       "not 0"},
      {{"--look", "beam", "--beam-record-time", "-5"},
       "vexsheet: the record time must be more than 0 and at most 10000 (microseconds), not -5"},
      {{"--look", "beam", "--beam-settle", "-1"},
       "vexsheet: the settle time must be from 0 to 1000 (microseconds), not -1"},
      {{"--look", "beam", "--beam-width", "0.5"},
       "vexsheet: the beam width must be from 1 to 16 (pixels), not 0.5"},
      {{"--look", "beam", "--beam-width", "nan"},
       "vexsheet: the beam width must be from 1 to 16 (pixels), not nan"},
      {{"--look", "beam", "--beam-saturation", "0"},
       "vexsheet: the saturation must be more than 0 and at most 1000 (microseconds per square "
       "pixel), not 0"},
      {{"--look", "beam", "--mono"},
       "vexsheet: --look beam draws light on a black ground; it cannot go with --mono"},
  };
  const auto names = [this] {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      found.insert(entry.path().filename());
    return found;
  };
  const std::set<std::string> before = names();
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"small.bin", "old.png"});
    const ToolResult result = run(VEXSHEET, arguments);
    EXPECT_EQ(result.status, 1) << c.message;
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.message);
    EXPECT_EQ(read_text(folder / "old.png"), "old sheet") << c.message;
  }
  fixture("old.svg", as_bytes("old sheet"));
  const ToolResult svg = run(VEXSHEET, {"--look", "beam", "small.bin", "old.svg"});
  EXPECT_EQ(svg.status, 1);
  EXPECT_EQ(svg.err, "vexsheet: --look beam draws a PNG picture, and old.svg names an SVG file\n");
  EXPECT_EQ(read_text(folder / "old.svg"), "old sheet");
  std::set<std::string> after = names();
  after.erase("old.svg");
  EXPECT_EQ(after, before);  // no new file, no temporary left behind
}

}  // namespace
