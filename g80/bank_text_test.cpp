// A bank value through its text form: what is written reads back into another bank unchanged,
// and a refused text leaves the bank it was read over exactly as it was.
#include "g80/bank_text.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A bank unlike a fresh one: empty, one-point, full and extreme shapes, every colour.
g80::Bank varied_bank() {
  g80::Bank bank = g80::Bank::fresh();
  bank.counts[0] = 0;
  bank.counts[5] = 3;
  const std::int16_t extremes[3][3] = {{-32768, 32767, 0}, {-1, 0, 15}, {639, 479, 7}};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 3; ++i) bank.points[5][k][i] = extremes[k][i];
  bank.counts[77] = g80::max_points;
  for (int k = 0; k < g80::max_points; ++k) {
    bank.points[77][k][0] = static_cast<std::int16_t>(3 * k - 100);
    bank.points[77][k][1] = static_cast<std::int16_t>(500 - 7 * k);
    bank.points[77][k][2] = static_cast<std::int16_t>(k % (g80::max_colour + 1));
  }
  return bank;
}

TEST(BankText, WrittenBankReadsBackIntoAnotherBankUnchanged) {
  const g80::Bank original = varied_bank();
  const std::string text = g80::bank_text(original);
  g80::Bank copy = g80::Bank::fresh();
  ASSERT_EQ(g80::read_bank(bytes_of(text), copy), g80::BankRead::loaded);
  EXPECT_TRUE(copy == original);
  EXPECT_EQ(g80::bank_text(copy), text);
  // A fresh bank's text: each shape one move point at the start.
  std::string fresh_text;
  for (int s = 0; s < g80::shape_count; ++s) fresh_text += "1\r\n224\r\n232\r\n0\r\n";
  EXPECT_EQ(g80::bank_text(g80::Bank::fresh()), fresh_text);
}

TEST(BankText, RefusedTextLeavesTheBankAsItWas) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"101\r\n", "a count above 100"},
      {"-1\r\n", "a negative count"},
      {"1\r\n0\r\n0\r\n16\r\n", "a colour above 15"},
      {"1\r\n0\r\n0\r\n-1\r\n", "a negative colour"},
      {"1\r\n10\r\n20\r\n3\r\n2\r\n1\r\n2\r\n3\r\n4\r\n5\r\n99\r\n", "a bad colour in shape 1"},
      {"0\r\n0\r\n0\r\n200\r\n", "a count above 100 in shape 3"},
  };
  for (const auto& c : cases) {
    g80::Bank bank = varied_bank();
    EXPECT_EQ(g80::read_bank(bytes_of(c.text), bank), g80::BankRead::out_of_range) << c.fault;
    EXPECT_TRUE(bank == varied_bank()) << c.fault;
  }
}

TEST(BankText, ShortTextReplacesOnlyWhatItSupplies) {
  g80::Bank bank = varied_bank();
  // Shape 0 gets two points; shape 1's block ends after one number of its first point.
  const std::string text = "2\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n3\r\n70\r\n";
  ASSERT_EQ(g80::read_bank(bytes_of(text), bank), g80::BankRead::loaded);
  g80::Bank expected = varied_bank();
  expected.counts[0] = 2;
  const std::int16_t shape0[2][3] = {{1, 2, 3}, {4, 5, 6}};
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 3; ++i) expected.points[0][k][i] = shape0[k][i];
  expected.counts[1] = 3;
  expected.points[1][0][0] = 70;
  EXPECT_TRUE(bank == expected);
}

// Where reading stops: the line of the first thing that is not a number, its text without the
// line end and cut to 40 characters; line 0 when only white space is left.
TEST(BankText, StopNamesTheFirstLineThatIsNotANumber) {
  const struct {
    const char* what;
    std::string text;
    int line;
    std::string line_text;
  } cases[] = {
      {"the bytes end", "1\r\n2\r\n3\r\n", 0, ""},
      {"only white space after a block", "1\n2\n3\n4\n \n\t\n", 0, ""},
      {"a word where a count is due", "1\r\n2\r\n3\r\n4\r\nnext\r\n", 5, "next"},
      {"a word after blank lines", "1\n2\n\n\n  x 3\n", 5, "  x 3"},
      {"a sign alone", "1\n2\n3\n4\n-\n", 5, "-"},
      {"text after digits on one line", "12abc\n", 1, "12abc"},
      {"a long line", "0\n" + std::string(50, 'z') + "\n", 2, std::string(40, 'z')},
      {"a font converter's banner", "Borland to G-80 Font Convertor (contact)\n12\n", 1,
       "Borland to G-80 Font Convertor (contact)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g80::Bank bank = g80::Bank::fresh();
    g80::BankStop stop{99, "before"};
    ASSERT_EQ(g80::read_bank(bytes_of(c.text), bank, &stop), g80::BankRead::loaded);
    EXPECT_EQ(stop.line, c.line);
    EXPECT_EQ(stop.text, c.line_text);
  }
}

// A binary file's line is shown whole to its cut: bytes outside printable ASCII as \xHH (a NUL
// does not end it), the 40 characters counted after escaping, an escape never split.
TEST(BankText, StopTextShowsBytesOutsidePrintableAsciiEscaped) {
  using namespace std::string_literals;
  const struct {
    const char* what;
    std::string text;
    std::string line_text;
  } cases[] = {
      {"a ROM image's first bytes", "uA\xFF\x00\x01Z\n"s, "uA\\xFF\\x00\\x01Z"},
      {"a tab and a byte above 0x7E", "x\t\x7F~\n", "x\\x09\\x7F~"},
      {"escapes past the cut", std::string(38, 'a') + "\x80\x81", std::string(38, 'a')},
      {"an escape that ends at the cut", std::string(36, 'a') + "\x80\x81",
       std::string(36, 'a') + "\\x80"},
      {"forty escapes", std::string(50, '\x01'),
       "\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01\\x01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g80::Bank bank = g80::Bank::fresh();
    g80::BankStop stop;
    ASSERT_EQ(g80::read_bank(bytes_of(c.text), bank, &stop), g80::BankRead::loaded);
    EXPECT_EQ(stop.line, 1);
    EXPECT_EQ(stop.text, c.line_text);
    EXPECT_LE(stop.text.size(), 40u);
  }
  EXPECT_EQ(g80::stop_message("rom.bin", {1, "uA\\xFF"}),
            "rom.bin: not a shape bank: line 1 is 'uA\\xFF', not a number");
}

// What can be a bank: a first count that is a number, and nothing but text, tabs and line ends.
TEST(BankText, OnlyTextWithAFirstCountCanBeABank) {
  using namespace std::string_literals;
  const struct {
    const char* what;
    std::string text;
    bool bank_text;
  } cases[] = {
      {"a saved bank", "1\r\n224\r\n232\r\n0\r\n", true},
      {"tabs and blank lines", "\n\t+1\n\n224\t232 0\n", true},
      {"a bank that stops at a word", "1\n10\n20\nx\n", true},
      {"a file that ends early", "1\n10\n", true},
      {"empty", "", false},
      {"only white space", " \r\n\t\n", false},
      {"a word first", "next\n1\n", false},
      {"a ROM image", "uA\xFF\x00"s, false},
      {"digits, then binary", "12\x00\x01"s, false},
      {"a bank with a NUL after it", "1\n224\n232\n0\n\x00"s, false},
      {"a bank with a form feed", "1\n224\n232\n0\f\n", false},
      {"Latin-1 text", "1\n224\n232\n0\n\xE9\n", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(g80::holds_bank_text(bytes_of(c.text)), c.bank_text) << c.what;
}

TEST(BankText, StopMessageNamesTheLineAndTheFontConvertersOutput) {
  EXPECT_EQ(g80::stop_message("a.g80", {5, "next"}),
            "a.g80: not a shape bank: line 5 is 'next', not a number");
  const std::string hint =
      "; was it written by vexfont to standard output? name an output file instead";
  EXPECT_EQ(g80::stop_message("b.g80", {1, "Borland to G-80 Font Convertor (vex tool"}),
            "b.g80: not a shape bank: line 1 is 'Borland to G-80 Font Convertor (vex tool', not a "
            "number" +
                hint);
  EXPECT_EQ(g80::stop_message("c.g80", {14, "Converting: 31 (1)"}),
            "c.g80: not a shape bank: line 14 is 'Converting: 31 (1)', not a number" + hint);
}

}  // namespace
