// The chord table's codes are the PC's control codes, and the docs that list the chords name
// every one of them: README.md and the web page as Ctrl chords, and as the Command chords that
// stand for them in a browser on a Mac.
#include "platform/ctrl_chords.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/files.h"

namespace platform {
namespace {

TEST(CtrlChords, GiveThePcsControlCodesForEitherCase) {
  struct Case {
    char letter;
    bool shift;
    int code;
  };
  constexpr Case cases[] = {
      {'z', false, 26}, {'Z', false, 26}, {'y', false, 25}, {'z', true, 25},
      {'Z', true, 25},  {'s', false, 19}, {'S', false, 19}, {'y', true, 0},
      {'s', true, 0},   {'a', false, 0},  {'\0', false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ctrl_chord_code(c.letter, c.shift), c.code) << c.letter << (c.shift ? "+shift" : "");
}

TEST(CtrlChords, TheDocsNameEveryChord) {
  const std::string source = VEX_SOURCE_DIR;
  const std::string readme = support::read_file(source + "/README.md");
  const std::string page = support::read_file(source + "/web/index.html");
  for (const CtrlChord& chord : ctrl_chords) {
    const std::string name(chord.name);
    const std::string command = "Command" + name.substr(std::string("Ctrl").size());
    EXPECT_NE(readme.find(name), std::string::npos) << "README.md: " << name;
    EXPECT_NE(readme.find(command), std::string::npos) << "README.md: " << command;
    EXPECT_NE(page.find(name), std::string::npos) << "web/index.html: " << name;
    EXPECT_NE(page.find(command), std::string::npos) << "web/index.html: " << command;
  }
}

}  // namespace
}  // namespace platform
