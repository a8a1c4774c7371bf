// The keys a manual page's KEYS section names, and the entries added for the keys of a command
// table that it does not name.
#include "platform/manual_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// The headings of the KEYS section alone, each as the keys it names; quoted arguments whole.
TEST(ManualKeys, ReadsTheKeysTheHeadingsOfTheKeysSectionName) {
  const std::string page =
      ".SH NAME\n.TP\n.B F5\n.SH KEYS\n.TP\n.B ?\nShow.\n.TP\n.BR F3 \", \" F4 \", \" .\n"
      "Step.\n.TP\n.B Ctrl + left button\nDrag.\n.B F6\n.TP\n"
      ".BR \"Shift + left button\" \", \" \"Shift + right button\"\nClick.\n.TP\n.B F7\n"
      ".SH FILES\n.TP\n.B F8\n";
  const std::vector<std::string> expected = {
      "?", "F3", "F4", ".", "Ctrl + left button", "Shift + left button", "Shift + right button",
      "F7"};
  EXPECT_EQ(manual_page_keys(page), expected);
}

void nothing() {}

// An entry is added at the end of KEYS, before the next section, for each key of this build that
// no heading names, from its row's line or the line that names it with another key; a key that
// is named, a row of the other configuration and a gesture get none.
TEST(ManualKeys, AddsAnEntryForEveryKeyTheSectionLacks) {
  constexpr Command rows[] = {
      {"Mouse", "left drag", "left drag      draw"},
      {"Keys", "F1", "F1 / F2        load / save", 59, true, nothing},
      {"Keys", "F2", "", 60, true, nothing},
      {"Keys", ".", ".              reset - at once", '.', false, nothing},
      {"Keys", "g", "g              the grid\\ on", 'g', false, nothing},
      {"Keys", "x", "x              other build", 'x', false, nothing, "prog10"},
  };
  const std::string page = ".SH KEYS\n.TP\n.B F1\nLoad.\n.SH FILES\nnone\n";
  EXPECT_EQ(with_every_key(page, {"prog", rows}),
            ".SH KEYS\n.TP\n.B F1\nLoad.\n"
            ".TP\n.B F2\nLoad / save.\n"
            ".TP\n.B \\&.\nReset \\- at once.\n"
            ".TP\n.B g\nThe grid\\e on.\n"
            ".SH FILES\nnone\n");
  const std::vector<std::string> keys = manual_page_keys(with_every_key(page, {"prog", rows}));
  EXPECT_EQ(keys, (std::vector<std::string>{"F1", "F2", ".", "g"}));
  EXPECT_EQ(with_every_key(".SH NAME\nprog\n", {"prog", rows}), ".SH NAME\nprog\n");
}

}  // namespace
}  // namespace platform
