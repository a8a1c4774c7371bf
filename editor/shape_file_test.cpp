// The shape file dialogues through the loop: F2 and F1 with their listing, prompts and every
// message, the 19-character name limit, and saves that fail without losing the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "editor/globals.h"
#include "editor/scenario.h"
#include "platform/directory.h"
#include "platform/key_queue.h"
#include "platform/keyboard.h"
#include "tests/support/file_size_limit.h"

namespace vexdraw {
namespace {

using namespace testing;
namespace scan = platform::scan;

const std::string mouse_message = "Mouse Driver/Mouse present.\n2 button mouse. ";

std::string repeated(const std::string& block, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += block;
  return all;
}

// The script of one dialogue: the key, the typed reply and, when a key is awaited, that key.
Script& dialogue(Script& script, int scan_code, const std::string& reply, bool key_awaited) {
  rest(script, rest_x, rest_y, 1).extended(scan_code).line(reply);
  if (key_awaited) script.key('x');
  return rest(script, rest_x, rest_y, 2);
}

using ShapeFile = InTempFolder;

const std::string empty_listing = "Directory listing of *.*\n\nCurrent File: No file loaded";
const std::string save_prompt = "\nEnter the filename to save (filename.g80): ";
const std::string load_prompt =
    "\n\nEnter the filename to load (filename.fnt) (~[return] to exit): ";

TEST_F(ShapeFile, FreshStoreSavesAs312Lines) {
  Script script;
  const Outcome out = run_editor(dialogue(script, scan::F2, "bank.g80", true));
  EXPECT_EQ(out.console, mouse_message + empty_listing + save_prompt + "bank.g80\n" +
                             "bank.g80 has been saved. Press any key.");
  EXPECT_EQ(read_file("bank.g80"), repeated("1\r\n224\r\n232\r\n0\r\n", 78));
  EXPECT_STREQ(filename, "No file loaded");  // saving does not change it
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{"bank.g80"});
}

TEST_F(ShapeFile, SaveEraseLoadGivesTheShapesBack) {
  Script script;
  drag(script, 230, 232, 300, 300, left);
  drag(script, 230, 232, 100, 300, right);
  rest(script.extended(scan::F4), rest_x, rest_y, 1);
  drag(script, 230, 232, 150, 100, left);
  dialogue(script, scan::F2, "two.g80", true);
  rest(script.extended(scan::F10), rest_x, rest_y, 1);
  dialogue(script, scan::F1, "two.g80", false);
  dialogue(script, scan::F1, "~", true);  // a way out: no file of that name
  const Outcome out = run_editor(script);
  EXPECT_EQ(current, 1);
  ASSERT_EQ(last_vector[0], 3);
  EXPECT_EQ(vectorlist[0][1][0], 304);
  EXPECT_EQ(vectorlist[0][2][0], 104);
  EXPECT_EQ(vectorlist[0][2][2], 0);
  ASSERT_EQ(last_vector[1], 2);
  EXPECT_EQ(vectorlist[1][1][1], 96);
  EXPECT_STREQ(filename, "File: two.g80");
  EXPECT_TRUE(shows_text(10, 470, "File: two.g80", 7));
  const std::string tail = "two.g80        \nCurrent File: File: two.g80" + load_prompt + "~\n" +
                           "No file loaded!  (Error opening file.)  Hit any key.\n";
  EXPECT_EQ(out.console.substr(out.console.size() - tail.size()), tail);
}

TEST_F(ShapeFile, ListingPutsFiveNamesToALine) {
  for (int files : {5, 7}) {
    for (int i = 0; i < files; ++i) write_file("f" + std::to_string(i), "");
    std::filesystem::create_directory("folder");  // not listed
    write_file(".hidden", "");                    // not listed
    Script script;
    const Outcome out = run_editor(dialogue(script, scan::F1, "~", true));
    std::string listing = "Directory listing of *.*\n";
    int on_line = 0;
    const auto names = platform::list_ordinary_files();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(files));
    for (const auto& name : names) {
      listing += name + std::string(15 - name.size(), ' ');
      if (++on_line == 5) {
        listing += "\n";
        on_line = 0;
      }
    }
    listing += "\nCurrent File: No file loaded";
    EXPECT_EQ(out.console.substr(mouse_message.size(), listing.size()), listing) << files;
    if (files == 5) {
      EXPECT_NE(listing.find("\n\nCurrent File"), std::string::npos);
    }
  }
}

TEST_F(ShapeFile, LoadRefusesOutOfRangeValuesAndKeepsTheStore) {
  write_file("bad.g80", "2\n1\n1\n0\n5\n5\n16\n");
  Script script;
  drag(script, 230, 232, 300, 300, left);
  const Outcome out = run_editor(dialogue(script, scan::F1, "bad.g80", true));
  EXPECT_NE(
      out.console.find("bad.g80\nNo file loaded!  (bad.g80 holds a count outside 0..100\nor a "
                       "colour outside 0..15.)  Hit any key.\n"),
      std::string::npos);
  EXPECT_EQ(last_vector[0], 2);
  EXPECT_EQ(vectorlist[0][1][0], 304);
  EXPECT_STREQ(filename, "No file loaded");
}

// The out-of-range message, with the longest name, fits the 80-column screen line by line, so
// the console never wraps it inside a word or a number.
TEST_F(ShapeFile, OutOfRangeMessageBreaksBetweenWords) {
  const std::string name = std::string(15, 'n') + ".g80";
  write_file(name, "1\n0\n0\n16\n");
  Script script;
  const Outcome out = run_editor(dialogue(script, scan::F1, name, true));
  const std::size_t start = out.console.find("No file loaded!");
  ASSERT_NE(start, std::string::npos);
  std::istringstream message(out.console.substr(start));
  std::vector<std::string> lines;
  for (std::string line; std::getline(message, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(lines[0].substr(lines[0].size() - 6), "0..100");
  EXPECT_EQ(lines[1].rfind("or a colour outside 0..15.)", 0), 0u);
}

TEST_F(ShapeFile, NamesLongerThan19CharactersAreRefused) {
  const std::string too_long(20, 'n');
  const std::string longest(19, 'n');
  const std::string refusal = "File name too long: at most 19 characters.  Hit any key.\n";
  for (int key : {scan::F2, scan::F1}) {
    Script script;
    const Outcome out = run_editor(dialogue(script, key, too_long, true));
    EXPECT_EQ(out.console.substr(out.console.size() - refusal.size()), refusal);
    EXPECT_TRUE(folder_entries(".").empty());
  }
  Script script;
  run_editor(dialogue(script, scan::F2, longest, true));
  EXPECT_EQ(folder_entries("."), std::vector<std::string>{longest});
}

// Every "press any key" wait takes the whole key: an extended key leaves no scan code behind,
// which the loop would take as a character (F6's 64 is "@", which overwrites the next shape).
TEST_F(ShapeFile, EveryKeyWaitTakesBothCodesOfAnExtendedKey) {
  write_file("bad.g80", "2\n1\n1\n0\n5\n5\n16\n");
  const struct {
    const char* wait;
    int key;  // the key that opens the dialogue, 0 for "e" (the export)
    std::string reply;
  } waits[] = {
      {"save", scan::F2, "bank.g80"},
      {"save refused", scan::F2, "nowhere/b.g80"},
      {"load refused", scan::F1, "missing.g80"},
      {"load out of range", scan::F1, "bad.g80"},
      {"name too long", scan::F1, std::string(20, 'n')},
      {"export", 0, "shape.bin"},
  };
  for (const auto& w : waits) {
    for (const auto& k : support::wait_keys) {
      SCOPED_TRACE(std::string(w.wait) + " then " + k.name);
      Script script;
      drag(script, 230, 232, 300, 300, left);  // shape 0 gets a second point
      if (w.key == 0)
        script.key('e');
      else
        script.extended(w.key);
      script.line(w.reply);
      support::press(script, k);
      rest(script, rest_x, rest_y, 3);
      run_editor(script);
      EXPECT_FALSE(platform::key_waiting());
      EXPECT_EQ(current, 0);
      EXPECT_EQ(last_vector[1], 1);  // shape 1 still holds only its start point
      EXPECT_EQ(last_vector[0], 2);
    }
  }
  for (const auto& k : support::wait_keys) {
    SCOPED_TRACE(std::string("no mouse then ") + k.name);
    Script script;
    EXPECT_TRUE(run_editor(support::press(script, k), Options{.mouse_present = false}).exited);
    EXPECT_FALSE(platform::key_waiting());
  }
}

TEST_F(ShapeFile, SaveThatCannotOpenReportsTheProblem) {
  Script script;
  const Outcome out = run_editor(dialogue(script, scan::F2, "nowhere/bank.g80", true));
  const std::string message =
      "nowhere/bank.g80\nProblem saving file!  Is your disk ok?  Hit any key.\n";
  EXPECT_EQ(out.console.substr(out.console.size() - message.size()), message);
  EXPECT_TRUE(folder_entries(".").empty());
}

TEST_F(ShapeFile, FailedWriteOrReplacementIsReportedAndKeepsTheOldFile) {
  write_file("old.g80", "1\n1\n1\n1\n");
  write_file("linked.g80", "1\n1\n1\n1\n");
  std::filesystem::create_hard_link("linked.g80", "other.g80");
  std::filesystem::create_directory("dir.g80");
  // A folder cannot be opened for writing at all; a full disk fails after the file was opened,
  // and the line after the message says why and what is left of the file: a file of two links
  // is written in place, and its old content is gone once it was emptied.
  const struct {
    const char* name;
    bool limit;
    std::string message;
  } cases[] = {
      {"old.g80", true,
       "old.g80 was NOT saved without errors! Press any key.\nwriting old.g80 failed (File too "
       "large); the file was not changed\n"},
      {"linked.g80", true,
       "linked.g80 was NOT saved without errors! Press any key.\nwriting linked.g80 failed (File "
       "too large);\nits old content is lost: the file holds 100 bytes\n"},  // broken at 80
      {"dir.g80", false, "Problem saving file!  Is your disk ok?  Hit any key.\n"},
  };
  for (const auto& c : cases) {
    Script script;
    Outcome out;
    if (c.limit) {
      faults::FileSizeLimit limit(100);
      out = run_editor(dialogue(script, scan::F2, c.name, true));
    } else {
      out = run_editor(dialogue(script, scan::F2, c.name, true));
    }
    EXPECT_EQ(out.console.substr(out.console.size() - c.message.size()), c.message) << c.name;
  }
  EXPECT_EQ(read_file("old.g80"), "1\n1\n1\n1\n");
  EXPECT_EQ(read_file("other.g80").size(), 100u);
  EXPECT_TRUE(std::filesystem::is_directory("dir.g80"));
  EXPECT_EQ(folder_entries("."),
            (std::vector<std::string>{"dir.g80", "linked.g80", "old.g80", "other.g80"}));
}

}  // namespace
}  // namespace vexdraw
