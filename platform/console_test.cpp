// The console: teletype placement on the text and graphics screens, line editing of replies,
// and where the text goes with and without a display.
#include "platform/console.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/font.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/key_queue.h"
#include "platform/keyboard.h"
#include "platform/platform_state.h"
#include "platform/test_display.h"

namespace platform {
namespace {

using headless::Script;

// Whether the 8x8 cell at (column, row) shows `character` in `ink` on black.
::testing::AssertionResult cell_shows(int column, int row, char character, int ink) {
  // The top bit of a glyph row is the cell's leftmost pixel. All 64 pixels are compared, the
  // background included, so ink left over from an older character or picture fails the check as
  // surely as a missing stroke.
  const Glyph& g = glyph(static_cast<unsigned char>(character));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int want = (g[y] & (0x80 >> x)) ? ink : 0;
      const int got = framebuffer().at(column * 8 + x, row * 8 + y);
      if (got != want) {
        return ::testing::AssertionFailure()
               << "cell " << column << "," << row << " pixel " << x << "," << y << " is " << got
               << ", not " << want << " of '" << character << "'";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

void start_graphics() {
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
}

TEST(Console, TeletypeLineFeedCarriageReturnAndWrap) {
  headless::run(Script{}, [] {
    // D lands on C, leaving the cursor at column 1 of row 1. Of the 80 x's, 79 fill columns 1 to
    // 79; the last wraps to row 2, column 0, and y follows it.
    console_write("AB\nC\rD");
    console_write(std::string(80, 'x').append("y").c_str());
  });
  EXPECT_TRUE(cell_shows(0, 0, 'A', 7));
  EXPECT_TRUE(cell_shows(1, 0, 'B', 7));
  EXPECT_TRUE(cell_shows(0, 1, 'D', 7)) << "carriage return goes back to the row's start";
  EXPECT_TRUE(cell_shows(1, 1, 'x', 7)) << "text goes on after the carriage return";
  EXPECT_TRUE(cell_shows(79, 1, 'x', 7));
  EXPECT_TRUE(cell_shows(0, 2, 'x', 7)) << "wrap at the right edge";
  EXPECT_TRUE(cell_shows(1, 2, 'y', 7));
}

TEST(Console, PastTheBottomRowTheCursorReturnsToTheTop) {
  headless::run(Script{}, [] {
    console_write("top\n");
    // The first line feed leads to row 1 and these 59 lead on to row 60, which wraps to row 0. Z
    // then replaces only the "t" of "top".
    for (int i = 1; i < 60; ++i) console_write("\n");
    console_write("Z");
  });
  EXPECT_TRUE(cell_shows(0, 0, 'Z', 7));
  EXPECT_TRUE(cell_shows(1, 0, 'o', 7)) << "the old line stays: no scrolling";
}

TEST(Console, OnTheGraphicsScreenTextIsWhiteOnAClearedCellFromTheTopLeft) {
  headless::run(Script{}, [] {
    // The two line feeds leave the cursor on row 2, so finding the later text at the top left
    // shows that entering graphics sends the cursor home.
    console_write("before graphics\n\n");
    start_graphics();
    setfillstyle(SOLID_FILL, 4);
    // Fills the whole screen with colour 4, so black around the glyphs can only come from the
    // cells being cleared as they are printed.
    bar(0, 0, 639, 479);
    console_printf("%s=%d", "n", 5);
  });
  EXPECT_TRUE(cell_shows(0, 0, 'n', 15));
  EXPECT_TRUE(cell_shows(1, 0, '=', 15));
  EXPECT_TRUE(cell_shows(2, 0, '5', 15));
  // "n=5" takes columns 0 to 2, so x = 24 is the first pixel past the text and y = 8 the first row
  // below it.
  EXPECT_EQ(framebuffer().at(3 * 8, 0), 4) << "cells not written keep the picture";
  EXPECT_EQ(framebuffer().at(0, 8), 4);
}

// Text and drawing keep their order on the screen: a cell printed, drawn over, and left alone
// while others of its row are printed again still shows the drawing; a cell printed twice shows
// the later character.
TEST(Console, DrawingBetweenPrintsKeepsItsOrderWithTheText) {
  headless::run(Script{}, [] {
    start_graphics();
    // Printed cells wait in a table until they are painted. These must reach the pixels before the
    // line is drawn, and their waiting bits must be cleared then; otherwise the paint for X would
    // put the "b" back over the line.
    console_write("abcd");
    setcolor(4);
    line(8, 0, 8, 7);  // over the "b"
    console_write("\rX");
  });
  EXPECT_TRUE(cell_shows(0, 0, 'X', 15));
  EXPECT_EQ(framebuffer().at(8, 3), 4) << "the line drawn over the b";
  EXPECT_TRUE(cell_shows(2, 0, 'c', 15));
  // 200 lines wrap past the bottom (60 rows) three times: the last text lands on row 20 and
  // shows over what the rows held before.
  headless::run(Script{}, [] {
    start_graphics();
    // Line k lands on row k % 60, so the cursor ends on row 200 % 60 = 20. That row held a long
    // line (k = 20), then short ones (k = 80 and 140), and "last" covers only its columns 0 to 3.
    // Row 19 was last written by k = 199, whose five letters leave column 5 of the long line
    // showing.
    for (int k = 0; k < 200; ++k)
      console_write(k < 60 ? "a much longer line of text\n" : "short\n");
    console_write("last");
  });
  EXPECT_TRUE(cell_shows(0, 20, 'l', 15));
  EXPECT_TRUE(cell_shows(3, 20, 't', 15));
  EXPECT_TRUE(cell_shows(4, 20, 't', 15)) << "left from a short line";
  EXPECT_TRUE(cell_shows(4, 19, 't', 15));
  EXPECT_TRUE(cell_shows(5, 19, 'h', 15)) << "left from the longer line";
}

TEST(Console, PrintedTextIsCapturedInOrderInAScenario) {
  const auto outcome = headless::run(Script{}, [] {
    console_printf("Directory listing of *.*\n");
    // The name has 8 characters, so the field of 15 adds 7 blanks before the bar.
    console_printf("%-15s|", "ROM1.BIN");
    console_write("end");
  });
  EXPECT_EQ(outcome.console, "Directory listing of *.*\nROM1.BIN       |end");
}

// Static storage, because the lambdas given to the runs capture nothing and still have to hand
// their results to the checks.
char word[20];
ReadResult result;

TEST(Console, BackspaceCorrectsTheReplyOnTheScreenToo) {
  // The first Backspace meets an empty reply and is ignored. Two more take off "c" and "b", so the
  // full line is "az q", of which the word read keeps "az".
  const auto outcome = headless::run(Script{}.key(8).text("abc").key(8).key(8).text("z").line(" q"),
                                     [] { result = console_read_word(word, sizeof word); });
  EXPECT_EQ(result, ReadResult::ok);
  EXPECT_STREQ(word, "az");
  EXPECT_EQ(outcome.console, "abc\b\bz q\n") << "a Backspace with nothing typed does nothing";
  EXPECT_TRUE(cell_shows(0, 0, 'a', 7));
  EXPECT_TRUE(cell_shows(1, 0, 'z', 7));
  EXPECT_TRUE(cell_shows(2, 0, ' ', 7));
  EXPECT_TRUE(cell_shows(3, 0, 'q', 7));
}

TEST(Console, BackspaceErasesACharacterEchoedBeforeAWrap) {
  headless::run(Script{}.text("ab").key(8).key(8).key(8).line("k"), [] {
    // The 79 dashes leave one free column: "a" goes to column 79 and wraps the cursor, "b" to the
    // start of row 1. The second Backspace has to step back over the wrap, and the third finds
    // nothing typed, so the dashes stay.
    console_write(std::string(79, '-').c_str());
    result = console_read_word(word, sizeof word);
  });
  EXPECT_STREQ(word, "k");
  EXPECT_TRUE(cell_shows(79, 0, 'k', 7));
  EXPECT_TRUE(cell_shows(0, 1, ' ', 7));
}

TEST(Console, BlankLinesAreSkippedAndTheRestOfTheLineIsDropped) {
  static char second[20];
  headless::run(Script{}.line("").line("   ").line("  first rest").line("second"), [] {
    // The two blank lines are consumed inside this one call. "rest" goes with its line, so the
    // next call starts on a fresh line and finds "second".
    result = console_read_word(word, sizeof word);
    console_read_word(second, sizeof second);
  });
  EXPECT_EQ(result, ReadResult::ok);
  EXPECT_STREQ(word, "first");
  EXPECT_STREQ(second, "second");
}

TEST(Console, AWordLongerThanTheBufferIsRefused) {
  static ReadResult fits;
  static char small[5];
  // Five bytes hold four characters and the terminator: "abcde" is refused whole, not cut. Its
  // line is used up all the same, so the second read gets "abcd".
  headless::run(Script{}.line("abcde").line("abcd"), [] {
    result = console_read_word(small, sizeof small);
    fits = console_read_word(small, sizeof small);
  });
  EXPECT_EQ(result, ReadResult::too_long);
  EXPECT_EQ(fits, ReadResult::ok);
  EXPECT_STREQ(small, "abcd");
}

TEST(Console, ALineIsReadAsTypedAndEscapeCancelsIt) {
  static char small[5];
  static LineResult results[4];
  static char lines[4][5];
  const auto outcome = headless::run(
      Script{}.line("").line(" 1 2").text("abcdef").key(8).key(13).text("xy").key(27), [] {
        for (int i = 0; i < 3; ++i) {
          results[i] = console_read_line(small, sizeof small);
          std::strcpy(lines[i], small);
        }
        results[3] = console_read_line(small, sizeof small);
        std::strcpy(lines[3], small);
      });
  EXPECT_EQ(results[0], LineResult::ok);
  EXPECT_STREQ(lines[0], "") << "Return alone is an empty line";
  EXPECT_EQ(results[1], LineResult::ok);
  EXPECT_STREQ(lines[1], " 1 2") << "blanks are kept";
  EXPECT_EQ(results[2], LineResult::ok);
  EXPECT_STREQ(lines[2], "abc") << "four characters fit; the rest was not taken";
  EXPECT_EQ(results[3], LineResult::cancelled);
  EXPECT_STREQ(lines[3], "");
  EXPECT_EQ(outcome.console, "\n 1 2\nabcd\b\nxy\n");
}

TEST(Console, ExtendedKeysAreNotTakenAsCharacters) {
  // An extended key arrives as code 0 followed by its scan code; both must be taken off the queue
  // together, or the 59 would be read as typed text.
  headless::run(Script{}.extended(59).line("x"),
                [] { result = console_read_word(word, sizeof word); });
  EXPECT_STREQ(word, "x") << "the scan code 59 is ';' as a character";
}

TEST(Console, RedirectedStandardOutputGetsThePrintedTextButNotTheEcho) {
  // Set up by hand instead of through a headless run, whose capture would take the printed text in
  // place of standard output.
  reset_platform();
  testing::CountingDisplay display;
  set_backend(&display);
  // Queued before the read, so it finds each key waiting and does not have to ask the display for
  // one.
  for (int code : {int{'a'}, int{'b'}, 13}) push_key(code);
  ::testing::internal::CaptureStdout();  // standard output is now a file, not a terminal
  console_printf("name? ");
  console_read_word(word, sizeof word);
  console_printf("got %s\n", word);
  const std::string written = ::testing::internal::GetCapturedStdout();
  // The display is a local object, so the backend must stop pointing to it before the test ends.
  set_backend(nullptr);
  EXPECT_EQ(written, "name? got ab\n");
  // The prompt is six characters long, so the reply starts at column 6. The echoed Return moves
  // the next print to row 1, yet adds no line feed to standard output.
  EXPECT_TRUE(cell_shows(6, 0, 'a', 7)) << "the screen shows the echo";
  EXPECT_TRUE(cell_shows(0, 1, 'g', 7));
}

TEST(Console, WithoutADisplayTextGoesToStandardOutputOnly) {
  reset_platform();
  set_backend(nullptr);
  ::testing::internal::CaptureStdout();
  console_printf("Mouse Driver/Mouse not detected. \n [Hit Any Key]");
  const std::string written = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(written, "Mouse Driver/Mouse not detected. \n [Hit Any Key]");
  // ASSERT stops at the first wrong pixel; EXPECT would report every one of them.
  for (auto pixel : framebuffer().pixels) ASSERT_EQ(pixel, 0);
}

}  // namespace
}  // namespace platform
