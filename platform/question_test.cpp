// The yes-or-no question: its answers, the keys that are none, and its line broken only when it
// would not fit on the screen.
#include "platform/question.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "platform/keyboard.h"

namespace platform {
namespace {

using headless::Script;

bool answer = false;
std::string asked;

// Asks `question` with the keys of `script` and returns what the console shows.
std::string ask(const std::string& question, const Script& script) {
  asked = question;
  return headless::run(script, [] { answer = ask_yes_no(asked); }).console;
}

TEST(Question, YesNoAndEscapeAnswerItOtherKeysDoNot) {
  const struct {
    const char* what;
    Script keys;
    bool yes;
  } cases[] = {
      {"y", Script{}.key('y'), true},
      {"Y", Script{}.key('Y'), true},
      {"n", Script{}.key('n'), false},
      {"N", Script{}.key('N'), false},
      {"Escape", Script{}.key(27), false},
      {"Return, x and F2 first", Script{}.key(13).key('x').extended(scan::F2).key('y'), true},
      {"the scan code of an extended key is no y", Script{}.extended('y').key('n'), false},
  };
  for (const auto& c : cases) {
    answer = !c.yes;
    EXPECT_EQ(ask("a.bin is the loaded bank: replace it? (y/n)", c.keys),
              "a.bin is the loaded bank: replace it? (y/n)\n")
        << c.what;
    EXPECT_EQ(answer, c.yes) << c.what;
  }
}

TEST(Question, ALineTooLongForTheScreenBreaksAfterItsFirstColon) {
  const std::string head = "a_nineteen_char.bin is the loaded file, not a bank:";
  const std::string tail = "replace it with the shape's ROM bytes? (y/n)";
  EXPECT_EQ(ask(head + " " + tail, Script{}.key('n')), head + "\n" + tail + "\n");
  const std::string fits = std::string(79 - 7, 'x') + ": (y/n)";
  EXPECT_EQ(ask(fits, Script{}.key('n')), fits + "\n");
}

}  // namespace
}  // namespace platform
