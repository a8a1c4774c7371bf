// Bad shape files loaded through vexdraw's F1 dialogue, over a store that holds a loaded bank:
// what the user is told, and what the store and the file-name line keep.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor/globals.h"
#include "editor/main_loop.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "tests/support/screen_checks.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace vexdraw;
using platform::headless::Script;

constexpr int rest_x = 600, rest_y = 390;  // away from every button

// Shape 0 holds the points (1, 2, 3) and (4, 5, 6), shape 1 the point (7, 8, 9).
const std::string good_bank = "2\n1\n2\n3\n4\n5\n6\n1\n7\n8\n9\n";

struct BadFile {
  const char* name;
  // null: no such file; "/": a folder of that name; "|": a FIFO; "@": a link to a file whose
  // first read fails (the process's own memory at address 0); "+": a megabyte and a byte
  const char* content;
  const char* message;  // what follows the echoed name; "" for none
  bool store_kept;      // the bank loaded before is still there, point for point
  int shape_0_count;    // when it is not kept
};

constexpr const char* out_of_range =
    "No file loaded!  (bad.g80 holds a count outside 0..100\nor a colour outside 0..15.)  Hit any "
    "key.\n";

const BadFile bad_files[] = {
    {"a count above 100", "1\n0\n0\n0\n101\n", out_of_range, true, 0},
    {"a negative count", "-1\n", out_of_range, true, 0},
    {"a colour above 15", "1\n0\n0\n16\n", out_of_range, true, 0},
    {"a negative colour", "1\n0\n0\n-1\n", out_of_range, true, 0},
    {"a file that ends early", "1\n10\n20\n", "", false, 1},
    {"a value that is not a number", "1\n10\n20\nx\n",
     "bad.g80: not a shape bank: line 4 is 'x', not a number\n", false, 1},
    {"a missing file", nullptr, "No file loaded!  (Error opening file.)  Hit any key.\n", true, 0},
    {"a folder", "/", "No file loaded!  (Error opening file.)  Hit any key.\n", true, 0},
    // Refused at once: an open that waited for a writer would never reach the next key.
    {"a FIFO without a writer", "|", "No file loaded!  (Error opening file.)  Hit any key.\n", true,
     0},
    {"a read error", "@", "No file loaded!  (Error reading file.)  Hit any key.\n", true, 0},
    {"a file longer than any bank", "+",
     "No file loaded!  (bad.g80 is longer than 1048576 bytes.)  Hit any key.\n", true, 0},
};

class ShapeFileInputs : public ::testing::Test {
 protected:
  support::TempFolder folder_;
};

TEST_F(ShapeFileInputs, RefusedOrPartlyReadAsTheirKindSays) {
  std::ofstream("good.g80") << good_bank;
  for (const BadFile& bad : bad_files) {
    SCOPED_TRACE(bad.name);
    fs::remove_all("bad.g80");
    if (bad.content != nullptr && std::string(bad.content) == "/") {
      fs::create_directory("bad.g80");
    } else if (bad.content != nullptr && std::string(bad.content) == "|") {
      ASSERT_EQ(mkfifo("bad.g80", 0644), 0);
    } else if (bad.content != nullptr && std::string(bad.content) == "@") {
      fs::create_symlink("/proc/self/mem", "bad.g80");
    } else if (bad.content != nullptr && std::string(bad.content) == "+") {
      std::ofstream("bad.g80") << "1\n0\n0\n0\n" << std::string(1 << 20, ' ');
    } else if (bad.content != nullptr) {
      std::ofstream("bad.g80") << bad.content;
    }
    Script script;
    script.mouse(rest_x, rest_y)
        .extended(platform::scan::F1)
        .line("good.g80")
        .mouse(rest_x, rest_y);
    script.extended(platform::scan::F1).line("bad.g80");
    if (bad.store_kept) script.key('x');  // a refusal waits for a key; a partial load does not
    script.mouse(rest_x, rest_y).mouse(rest_x, rest_y);
    const std::string console = platform::headless::run(script, program_main).console;

    const std::string tail = std::string("bad.g80\n") + bad.message;
    ASSERT_GE(console.size(), tail.size());
    EXPECT_EQ(console.substr(console.size() - tail.size()), tail);
    EXPECT_STREQ(filename, bad.store_kept ? "File: good.g80" : "File: bad.g80");
    EXPECT_EQ(last_vector[0], bad.store_kept ? 2 : bad.shape_0_count);
    EXPECT_EQ(vectorlist[0][0][0], bad.store_kept ? 1 : 10);
    EXPECT_EQ(vectorlist[0][1][0], 4);  // beyond a partly read shape, points keep their values
    ASSERT_EQ(last_vector[1], 1);       // shapes the file does not reach keep theirs
    EXPECT_EQ(vectorlist[1][0][2], 9);
  }
}

// A message that would pass the 80 columns of the screen breaks before the key prompt instead of
// wrapping mid-word.
TEST_F(ShapeFileInputs, ALongNameInTheTooLongMessageBreaksTheLineBetweenWords) {
  const std::string name = "a_long_bank_nam.g80";  // 19 characters, the most a reply holds
  std::ofstream(name) << "1\n0\n0\n0\n" << std::string(1 << 20, ' ');
  Script script;
  script.mouse(rest_x, rest_y).extended(platform::scan::F1).line(name).key('x');
  script.mouse(rest_x, rest_y);
  const std::string console = platform::headless::run(script, program_main).console;
  const std::string tail =
      name + "\nNo file loaded!  (" + name + " is longer than 1048576 bytes.)\nHit any key.\n";
  ASSERT_GE(console.size(), tail.size());
  EXPECT_EQ(console.substr(console.size() - tail.size()), tail);
}

// The redraw after a load clears the screen, and a partial load waits for no key: its report is
// printed after the redraw, so that it stays on the screen until the next one.
TEST_F(ShapeFileInputs, APartialLoadsReportStaysOnTheRedrawnScreen) {
  std::ofstream("bad.g80") << "1\n10\n20\nx\n";
  Script script;
  script.mouse(rest_x, rest_y).extended(platform::scan::F1).line("bad.g80");
  script.mouse(rest_x, rest_y).mouse(rest_x, rest_y);
  platform::headless::run(script, program_main);
  const char* report = "bad.g80: not a shape bank: line 4 is 'x', not a number";
  EXPECT_TRUE(support::shows_glyphs_somewhere(report, 15));
}

}  // namespace
