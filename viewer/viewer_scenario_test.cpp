// Scenario tests of vexview: the real loop on the headless backend, driven by scripts of keys,
// typed replies and mouse states.
#include <sys/stat.h>

#include "platform/graphics.h"
#include "platform/key_queue.h"
#include "tests/support/file_size_limit.h"
#include "viewer/viewer_scenario.h"

namespace vexview {
namespace {

using namespace testing;
using ViewerScenario = Scenario;

// Plays scripted sessions through program_main and then checks what they left behind: the viewer's
// globals, the framebuffer and the console text. A Steps object only records input, and run plays
// it from a fresh start, since program_main calls reset_state first. Adding steps to a script and
// running it again therefore repeats the whole session, not just the new steps. The globals and
// the screen outlive a run, so checks on them must come before the next one.
constexpr int walk_colour = 14;

TEST_F(ViewerScenario, StartsWithFrameLegendAndTitleButNoShape) {
  // An empty script ends the run without a quit, so exited stays false and the screen is the one
  // drawn at start-up.
  const auto out = run(Steps{});
  EXPECT_FALSE(out.exited);
  EXPECT_EQ(out.console, "Mouse Driver/Mouse present.\n2 button mouse. ");
  EXPECT_TRUE(shows(500, 200, "F1= load file", 7));
  EXPECT_TRUE(shows(500, 280, "F8= goto addr", 7));
  EXPECT_TRUE(shows(500, 328, "down= addr-1", 7));
  EXPECT_TRUE(shows(500, 360, "left= addr-4", 7));
  EXPECT_TRUE(shows(432, 464, "No file loaded", 7));
  EXPECT_TRUE(shows(470, 400, "Marvane Viewer", 4));
  EXPECT_TRUE(shows(470, 416, "Version 0.20", 4));
  EXPECT_TRUE(shows(470, 432, "Contact: vex team", 4));
  EXPECT_EQ(platform::framebuffer().at(220, 100), 2);  // the vertical axis
  EXPECT_EQ(platform::framebuffer().at(0, 10), 1);     // the frame's corner
  EXPECT_EQ(platform::framebuffer().at(20, 30), 1);    // a grid dot
  EXPECT_EQ(count_colour(5), 0);                       // no status block yet
  EXPECT_EQ(count_colour(walk_colour), 0);
}

TEST_F(ViewerScenario, StartUpFailuresEndWithStatusOne) {
  Options no_mouse;
  no_mouse.mouse_present = false;
  // init_mouse waits for a key after its message, so the script has to supply one before the
  // program can exit.
  auto out = run(Steps{}.key('x'), no_mouse);
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 1);
  EXPECT_EQ(out.console, "Mouse Driver/Mouse not detected. \n [Hit Any Key]");

  Options no_graphics;
  no_graphics.graphics_ok = false;
  out = run(Steps{}, no_graphics);
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 1);
  // The mouse check comes before the graphics and has already printed its message, so the error is
  // searched for rather than compared with the whole text.
  EXPECT_NE(out.console.find(std::string("initgraph error: ") +
                             platform::grapherrormsg(platform::grNotDetected) + ".\n"),
            std::string::npos);
}

// The last load overwrites offsets 0..99 only. Offsets 100..4999 still hold the 0x11 of big.bin,
// and 5000, which neither file reached, is still 0.
TEST_F(ViewerScenario, ShorterLoadLeavesTheLongerImageBehindIt) {
  write_file("big.bin", Bytes(5000, 0x11));
  write_file("small.bin", Bytes(100, 0x22));
  Steps s;
  s.load("small.bin").load("big.bin");
  s.load("small.bin");
  run(s);
  EXPECT_EQ(vectorlist[99], 0x22);
  EXPECT_EQ(vectorlist[100], 0x11);
  EXPECT_EQ(vectorlist[4999], 0x11);
  EXPECT_EQ(vectorlist[5000], 0);
  EXPECT_STREQ(filename, "File: small.bin");
}

TEST_F(ViewerScenario, LoadRedrawsAtTheOldAddressAndThenResetsIt) {
  write_file("rom.bin", counting(200));
  Steps s;
  // Ten steps of 4 bring the address to 40, which is 0x28 in the status block.
  for (int k = 0; k < 10; ++k) s.press(scan::Right);
  s.load("rom.bin");
  auto out = run(s);
  EXPECT_EQ(address, 0);
  // The status block still reads 40 although address is already 0: the load drew the view first
  // and reset the address afterwards.
  EXPECT_TRUE(shows(500, 64, "addr=0x0028", 5));
  EXPECT_TRUE(shows(500, 96, "addr=40", 5));
  EXPECT_TRUE(shows(432, 464, "File: rom.bin", 7));
  EXPECT_NE(
      out.console.find("Directory listing of *.*\nrom.bin        \nCurrent File: No file loaded"
                       "\n\nEnter the filename to load (filename.fnt) (~[return] to exit): "),
      std::string::npos);

  // The script now holds two loads. The second starts from address 0, so Up ends at 1, and its
  // prompt names the file from the first load; "File: " appears twice because filename itself
  // begins with it.
  s.load("rom.bin").press(scan::Up);
  out = run(s);
  EXPECT_EQ(address, 1);
  EXPECT_TRUE(shows(500, 64, "addr=0x0001", 5));
  EXPECT_NE(out.console.find("Current File: File: rom.bin"), std::string::npos);
}

TEST_F(ViewerScenario, DirectoryListsFiveNamesALine) {
  for (const char* name : {"a1", "a2", "a3", "a4", "a5", "a6"}) write_file(name, Bytes(4, 0));
  std::filesystem::create_directory("sub");
  const auto out = run(Steps{}.load("a1"));
  const auto start = out.console.find("Directory listing of *.*\n");
  const auto end = out.console.find("Current File:");
  // Without this stop, a missing heading would give npos, and npos + 25 would wrap round to a
  // small offset into unrelated text.
  ASSERT_NE(start, std::string::npos);
  // The heading with its line break is 25 characters long, so the listing starts at the first
  // name.
  const std::string listing = out.console.substr(start + 25, end - start - 25);
  EXPECT_EQ(listing.size(), 6 * 15 + 2u);  // six names, the break after five, the closing one
  // Names are padded to 15 characters, so five of them fill offsets 0..74 and the break stands at
  // 75.
  EXPECT_EQ(listing[5 * 15], '\n');
  EXPECT_EQ(listing.back(), '\n');
  EXPECT_EQ(listing.find("sub"), std::string::npos);
}

TEST_F(ViewerScenario, FailedLoadsKeepBufferAndName) {
  write_file("rom.bin", Bytes(8, 0x44));
  std::filesystem::create_directory("folder");
  ASSERT_EQ(mkfifo("pipe", 0644), 0);  // an open that waited for a writer would hang the run
  Steps s;
  s.load("rom.bin").press(scan::Right);
  // A refused load waits for a key, which the 'x' supplies; a load that succeeds, like the first
  // one, needs none.
  s.load("missing.bin").key('x');
  s.load("folder").key('x');
  s.load("pipe").key('x');
  // The name has 20 characters, one more than the limit, so it is refused for its length and does
  // not count among the open errors.
  s.load("name_of_twenty_chars").key('x');
  const auto out = run(s);
  // The missing file, the folder and the FIFO alike cannot be opened.
  const std::string not_opened = "No file loaded!  (Error opening file.)  Hit any key.\n";
  std::size_t refusals = 0;
  for (std::size_t at = out.console.find(not_opened); at != std::string::npos;
       at = out.console.find(not_opened, at + 1))
    ++refusals;
  EXPECT_EQ(refusals, 3u);
  EXPECT_NE(out.console.find("No file loaded!  (Name longer than 19 characters.)  Hit any key.\n"),
            std::string::npos);
  EXPECT_EQ(vectorlist[7], 0x44);
  EXPECT_STREQ(filename, "File: rom.bin");
  // Right had moved the address to 4. The refused loads keep the buffer and the name, yet the
  // address still goes back to 0.
  EXPECT_EQ(address, 0);
}

TEST_F(ViewerScenario, LongerFileKeepsItsFirstBytesAndSaysSo) {
  write_file("long.bin", counting(25000));
  const auto out = run(Steps{}.load("long.bin").key('x'));
  EXPECT_NE(out.console.find("Only the first 20000 bytes of long.bin were loaded.  Hit any key.\n"),
            std::string::npos);
  // Offset 19999 is the last byte of the buffer, so the file's beginning was kept right up to the
  // end.
  EXPECT_EQ(vectorlist[19999], counting(20000)[19999]);
  EXPECT_STREQ(filename, "File: long.bin");
}

TEST_F(ViewerScenario, SkipIsAByteScanAndDotDoesTheSame) {
  Bytes rom(64, 0);
  rom[0] = 0x01;
  rom[1] = 0x90;  // a length byte with bit 7, three bytes before a 0
  rom[20] = 0x81;
  write_file("rom.bin", rom);
  Steps s;
  s.load("rom.bin").press(scan::F4);
  run(s);
  // The scan meets the flag at offset 1 and lands on 1 + 4 = 5. A scan in steps of 4 would pass it
  // by, stop at 20 and land on 24.
  EXPECT_EQ(address, 5);
  run(Steps{}.load("rom.bin").key('.'));
  EXPECT_EQ(address, 5);
  run(Steps{}.load("rom.bin").key('.').key('.'));
  EXPECT_EQ(address, 24);
  run(Steps{}.load("rom.bin").key('.').key('.').key('.'));  // no boundary left
  EXPECT_EQ(address, 24);
  run(Steps{}.load("rom.bin").press('.'));  // an extended code 46 is no "."
  EXPECT_EQ(address, 0);
}

TEST_F(ViewerScenario, SkipBackAtEightOrBelowOnlyRedraws) {
  write_file("rom.bin", Bytes{0x80, 0, 0, 0, 0x80, 0, 0, 0, 0x80, 0, 0, 0});
  Steps s;
  // Two steps of 4 reach address 8, the highest one at which the backward scan finds nothing and
  // the address stays.
  s.load("rom.bin").press(scan::Right).press(scan::Right).press(scan::F3);
  run(s);
  EXPECT_EQ(address, 8);
  EXPECT_TRUE(shows(500, 96, "addr=8", 5));
  Steps t;
  t.load("rom.bin");
  for (int k = 0; k < 3; ++k) t.press(scan::Right);
  // The scan begins at 12 - 8 = 4, thereby passing over the flag at 8 that closes the record just
  // before 12, and lands on 4 + 4 = 8.
  run(t.press(scan::F3));  // from 12: 4 is the boundary, offset 0 is never tested
  EXPECT_EQ(address, 8);
}

TEST_F(ViewerScenario, TypedAddresses) {
  struct Case {
    const char* reply;
    int address;
  };
  // The replies are typed at address 12, so 12 means refused. 19991 is the highest address
  // accepted. 66036 is 65536 + 500 and must not wrap to 500 in 16 bits. Text without a number
  // reads as 0, and reading stops at the space in "500 0x10".
  const Case cases[] = {{"0x1F4", 500}, {"500", 500},  {"19991", 19991}, {"19992", 12},
                        {"-4", 12},     {"66036", 12}, {"abc", 0},       {"500 0x10", 500}};
  for (const auto& c : cases) {
    for (const int key : {scan::F7, scan::F8}) {
      Steps s;
      s.press(scan::Right).press(scan::Right).press(scan::Right);
      const auto out = run(s.press(key).line(c.reply));
      EXPECT_EQ(address, c.address) << c.reply;
      EXPECT_NE(out.console.find("Enter Address to goto (0x prefix for hex):\n"),
                std::string::npos);
    }
  }
}

TEST_F(ViewerScenario, AddressStepsClamp) {
  // The arrow keys reach 19992, one further than the prompt accepts; the second Up stays there.
  // Below, 19990 + 4 is cut to the same limit and 2 - 4 to 0.
  run(Steps{}.press(scan::F8).line("19991").press(scan::Up).press(scan::Up));
  EXPECT_EQ(address, 19992);
  run(Steps{}.press(scan::F8).line("19990").press(scan::Right));
  EXPECT_EQ(address, 19992);
  run(Steps{}.press(scan::F8).line("2").press(scan::Left));
  EXPECT_EQ(address, 0);
  run(Steps{}.press(scan::Down));
  EXPECT_EQ(address, 0);
  run(Steps{}.press(scan::F8).line("7").press(scan::Down));
  EXPECT_EQ(address, 6);
}

TEST_F(ViewerScenario, ZoomKeys) {
  Steps in;
  for (int k = 0; k < 30; ++k) in.press(scan::F6);
  run(in);
  EXPECT_EQ(zoom, 2.0f);
  EXPECT_TRUE(shows(500, 80, "zoom= 2.00", 5));

  Steps out;
  // After 21 presses a tiny positive remainder is left, which the status block rounds to 0.00. The
  // next press gives 0.05 instead of zero or a negative zoom.
  for (int k = 0; k < 21; ++k) out.press(scan::F5);
  run(out);
  EXPECT_GT(zoom, 0.0f);
  EXPECT_LT(zoom, 1e-9f);
  EXPECT_TRUE(shows(500, 80, "zoom= 0.00", 5));
  run(out.press(scan::F5));
  EXPECT_EQ(zoom, 0.05f);
}

TEST_F(ViewerScenario, RightButtonRowZeroQuits) {
  // Row 0 covers y 0..11, since the row is y / 12, and the area starts just right of x 270. The
  // points try its corners, 271,0 and 639,11, and one inside.
  for (const auto& [x, y] : {std::pair{271, 0}, std::pair{639, 11}, std::pair{300, 5}}) {
    const auto out = run(Steps{}.right_click(x, y));
    EXPECT_TRUE(out.exited) << x << "," << y;
    EXPECT_EQ(out.status, 1);
    EXPECT_FALSE(platform::graphics_active());
  }
}

TEST_F(ViewerScenario, RightClicksThatDoNothing) {
  struct Case {
    int x, y, buttons;
  };
  // Status 3 is both buttons and equals neither the left nor the right code. x 270 and y 179 lie
  // just outside the area, and y 60 gives row 60 / 12 = 5, past the last action, row 3.
  const Case cases[] = {{300, 5, 3}, {270, 5, 2}, {300, 179, 2}, {300, 60, 2}};
  for (const auto& c : cases) {
    const auto out = run(Steps{}.mouse(c.x, c.y, c.buttons).mouse(c.x, c.y, 0));
    EXPECT_FALSE(out.exited) << c.x << "," << c.y << " " << c.buttons;
    // The flash and the pause both advance the virtual clock, so 0 shows that neither ran.
    EXPECT_EQ(platform::headless::virtual_time_ms(), 0u);
  }
}

TEST_F(ViewerScenario, RightButtonRowOneFlashesLoadAndLoadsNothing) {
  const auto out = run(Steps{}.right_click(400, 12));
  EXPECT_FALSE(out.exited);
  // Four fills are shown for 250 ms each.
  EXPECT_EQ(platform::headless::virtual_time_ms(), 1000u);
  EXPECT_TRUE(shows(269, 16, "Load ", 1));
  EXPECT_EQ(count_colour(14, 267, 15, 309, 23), 0);  // ends on the black fill
  EXPECT_EQ(out.console.find("Directory"), std::string::npos);
}

TEST_F(ViewerScenario, RightButtonRowThreePauses) {
  // y 47 is the last pixel line of row 3, as 47 / 12 = 3.
  run(Steps{}.right_click(600, 47));
  EXPECT_EQ(platform::headless::virtual_time_ms(), 250u);
}

TEST_F(ViewerScenario, SaveFontWritesZerosAndLeavesAnEmptyScreen) {
  write_file("rom.bin", Bytes{0x81, 10, 0, 0});
  write_file("table.fnt", Bytes(9, 0x55));
  Steps s;
  s.load("rom.bin").press(scan::Down).right_click(300, 30);
  // The reply names the file and the 'x' answers the closing "Press any key". Both stay in s, so
  // the later run saves again before its Up.
  auto out = run(s.line("table.fnt").key('x'));
  // The 9 old bytes are replaced by a whole table of 4096 zeros; nothing of the loaded image goes
  // into it.
  EXPECT_EQ(read_bytes("table.fnt"), Bytes(4096, 0));
  EXPECT_NE(
      out.console.find("Current File: File: rom.binEnter the filename to save (filename.fnt): "
                       "table.fnt\ntable.fnt has been saved. Press any key."),
      std::string::npos);
  EXPECT_EQ(count_colour(0), 640 * 480);  // install_vga cleared the screen
  run(s.press(scan::Up));
  EXPECT_TRUE(shows(500, 200, "F1= load file", 7));  // the screen is back
}

TEST_F(ViewerScenario, SaveFontReportsFailures) {
  write_file("table.fnt", Bytes(9, 0x55));
  const Steps to_folder = Steps{}.right_click(300, 30).line("nope/x.fnt").key('x');
  auto out = run(to_folder);
  EXPECT_NE(out.console.find("Problem saving file!  Is your disk ok?  Hit any key.\n"),
            std::string::npos);

  {
    faults::FileSizeLimit limit(1000);
    out = run(Steps{}.right_click(300, 30).line("table.fnt").key('x'));
  }
  // After the message, why, and what is left of the file.
  EXPECT_NE(out.console.find("table.fnt was NOT saved without errors! Press any key.\nwriting "
                             "table.fnt failed (File too large); the file was not changed\n"),
            std::string::npos)
      << out.console;
  EXPECT_EQ(out.console.find("has been saved"), std::string::npos);
  EXPECT_EQ(read_bytes("table.fnt"), Bytes(9, 0x55));

  // A file of two links is written in place: once emptied, its old content is gone.
  std::filesystem::create_hard_link("table.fnt", "other.fnt");
  {
    faults::FileSizeLimit limit(1000);
    out = run(Steps{}.right_click(300, 30).line("table.fnt").key('x'));
  }
  EXPECT_NE(out.console.find("table.fnt was NOT saved without errors! Press any key.\nwriting "
                             "table.fnt failed (File too large);\nits old content is lost: the "
                             "file holds 1000 bytes\n"),
            std::string::npos)
      << out.console;
  EXPECT_EQ(read_bytes("other.fnt"), Bytes(1000, 0));
}

// Every "press any key" wait, and the typed address, take the whole key: an extended key leaves
// no scan code behind for the loop or the next prompt to take as a character.
TEST_F(ViewerScenario, EveryKeyWaitTakesBothCodesOfAnExtendedKey) {
  write_file("long.bin", Bytes(25000, 0));
  // An entry's open function brings the script just up to a point where the program waits, so that
  // the key under test is the next input.
  const struct {
    const char* wait;
    void (*open)(Steps&);
  } waits[] = {
      {"load refused", [](Steps& s) { s.load("missing.bin"); }},
      {"load cut short", [](Steps& s) { s.load("long.bin"); }},
      {"load name too long", [](Steps& s) { s.load("name_of_twenty_chars"); }},
      {"save", [](Steps& s) { s.right_click(300, 30).line("table.fnt"); }},
      {"save refused", [](Steps& s) { s.right_click(300, 30).line("nope/x.fnt"); }},
      {"save name too long", [](Steps& s) { s.right_click(300, 30).line("name_of_twenty_chars"); }},
      {"goto", [](Steps& s) { s.press(scan::F8); }},
  };
  for (const auto& w : waits) {
    for (const auto& k : support::wait_keys) {
      SCOPED_TRACE(std::string(w.wait) + " then " + k.name);
      Steps s;
      w.open(s);
      s.key(k);
      // A key does not finish the address prompt, so it needs a typed reply as well; the other
      // waits end with the key itself.
      if (std::string(w.wait) == "goto") s.line("0x10");
      run(s);
      // A wait that read only the first code of an extended key would leave the second one in the
      // queue here.
      EXPECT_FALSE(platform::key_waiting());
      // A letter typed at the address prompt is part of the reply ("x0x10" reads as 0).
      const bool typed_address = std::string(w.wait) == "goto" && k.extended;
      EXPECT_EQ(address, typed_address ? 0x10 : 0);
    }
  }
  for (const auto& k : support::wait_keys) {
    SCOPED_TRACE(std::string("no mouse then ") + k.name);
    EXPECT_TRUE(run(Steps{}.key(k), Options{.mouse_present = false}).exited);
    EXPECT_FALSE(platform::key_waiting());
  }
}

TEST_F(ViewerScenario, LeftButtonShowsThePointerPosition) {
  // The shorter second reading replaces a longer one: the numbers are padded to three places and
  // the bar behind them wipes the old text.
  run(Steps{}.mouse(220, 230, 1).mouse(7, 5, 1));
  EXPECT_TRUE(shows(500, 16, "x=  7 y=  5", 1));
  run(Steps{}.mouse(220, 230, 1));
  EXPECT_TRUE(shows(500, 16, "x=220 y=230", 1));
}

TEST_F(ViewerScenario, F9QuitsToTextMode) {
  const auto out = run(Steps{}.press(scan::F9).press(scan::Up));
  EXPECT_TRUE(out.exited);
  EXPECT_EQ(out.status, 1);
  EXPECT_FALSE(platform::graphics_active());
  // No shape is drawn at start-up, so a trace line could come only from the redraw after Up.
  EXPECT_TRUE(trace_lines(out.console).empty());  // the Up after F9 never ran
}

TEST_F(ViewerScenario, AllZeroImageWalksEveryRecordAndDrawsNothing) {
  // At address 0 Down cannot move, but it still redraws, which runs the census and the walk over
  // the empty buffer.
  const auto out = run(Steps{}.press(scan::Down));
  EXPECT_TRUE(shows(500, 32, "colors=1", 5));
  // No flags byte has bit 7 set, so the census stops only at the end of the buffer: 20000 / 4 =
  // 5000 records.
  EXPECT_TRUE(shows(500, 48, "vectors= 5000", 5));
  const auto lines = trace_lines(out.console);
  ASSERT_EQ(lines.size(), 5000u);
  EXPECT_EQ(lines[0], "0.000000, -0.000000, 0, 0.000000");
  EXPECT_EQ(count_colour(walk_colour), 0);
  // From address 1 the census counts the record cut by the end too; the walk traces it not.
  const auto from_one = run(Steps{}.press(scan::Up));
  EXPECT_TRUE(shows(500, 48, "vectors= 5000", 5));
  // 4999 whole records from address 1 end at 19996; the next would need the byte at 20000, just
  // past the buffer.
  EXPECT_EQ(trace_lines(from_one.console).size(), 4999u);
}

TEST_F(ViewerScenario, OneRecordShapeWithFlags129) {
  write_file("one.bin", Bytes{129, 10, 0, 1});
  const auto out = run(Steps{}.load("one.bin"));
  EXPECT_TRUE(shows(500, 32, "colors=1", 5));
  EXPECT_TRUE(shows(500, 48, "vectors= 1", 5));
  // The angle byte 1 gives 1.57, slightly less than a right angle: dx is 10 * sin(1.57) = 9.999997
  // and dy is -10 * cos(1.57) = -0.007963. Cut to whole pixels, that is 9 to the right and 0 up.
  EXPECT_EQ(trace_lines(out.console),
            std::vector<std::string>{"9.999997, -0.007963, 129, 1.570000"});
  EXPECT_EQ(count_colour(walk_colour), 10);  // nine pixels to the right and the start point
  EXPECT_EQ(count_colour(walk_colour, 220, 230, 229, 230), 10);
}

TEST_F(ViewerScenario, DrawingRuleStepsAndMoves) {
  // up 10, a move right (9), down 10 (9 with 3.14), left 10 (9), ending
  write_file("rom.bin", Bytes{0x01, 10, 0, 0, 0x00, 10, 0, 1, 0x01, 10, 0, 2, 0x81, 10, 0, 3});
  const auto out = run(Steps{}.load("rom.bin"));
  EXPECT_EQ(trace_lines(out.console).size(), 4u);  // the move writes its line too
  EXPECT_EQ(count_colour(walk_colour, 220, 220, 220, 230), 11);
  EXPECT_EQ(count_colour(walk_colour, 229, 220, 229, 229), 10);
  // The last line runs from x 229 to 220, but both end pixels already belong to the two vertical
  // lines, which leaves 221..228. The sum below thus counts no pixel twice.
  EXPECT_EQ(count_colour(walk_colour, 221, 229, 228, 229), 8);
  EXPECT_EQ(count_colour(walk_colour), 11 + 10 + 8);
}

TEST_F(ViewerScenario, HighByteFourEndsTheCensusButNotTheWalk) {
  write_file("rom.bin", Bytes{0x83, 10, 0, 4, 0x81, 10, 0, 0});
  // Bit 7 of 0x83 ends the census after one record. The walk writes no line for that record, whose
  // last byte is 4, and goes on to the 0x81 record, the only one traced and drawn.
  const auto out = run(Steps{}.load("rom.bin"));
  EXPECT_TRUE(shows(500, 48, "vectors= 1", 5));
  EXPECT_EQ(trace_lines(out.console),
            std::vector<std::string>{"0.000000, -10.000000, 129, 0.000000"});
  EXPECT_EQ(count_colour(walk_colour, 220, 220, 220, 230), 11);
}

TEST_F(ViewerScenario, WalksNearTheEndOfTheBuffer) {
  struct Case {
    int flag_at;  // the only boundary: skip from 19991 lands 4 bytes after it
    int address, records, colours, traces;
  };
  // From 19998 the census reads the flags byte at 19998 (a zero: one record of colour code 0)
  // and stops at 20002, past the end; only the walk that draws needs all four bytes, so it draws
  // and traces nothing there.
  const Case cases[] = {{19992, 19996, 1, 1, 1}, {19996, 20000, 0, 0, 0}, {19994, 19998, 1, 1, 0}};
  // F8 goes to 19991, the highest address the prompt accepts, and F4 scans on from there. A flag
  // at 19992 leaves room for one whole record at 19996; a flag at 19996 leads to 20000, where
  // nothing remains.
  for (const auto& c : cases) {
    Bytes rom(20000, 0);
    rom[c.flag_at] = 0x80;
    write_file("rom.bin", rom);
    Steps s;
    s.load("rom.bin").press(scan::F8).line("19991");
    // Loading and going to the address write trace lines too. The first run counts them, and since
    // the second repeats the same steps, the difference is what F4's redraw wrote.
    const auto before = trace_lines(run(s).console).size();
    const auto out = run(s.press(scan::F4));
    EXPECT_EQ(address, c.address) << c.flag_at;
    EXPECT_TRUE(shows(500, 48, "vectors= " + std::to_string(c.records), 5)) << c.flag_at;
    EXPECT_TRUE(shows(500, 32, "colors=" + std::to_string(c.colours), 5)) << c.flag_at;
    EXPECT_EQ(trace_lines(out.console).size() - before, static_cast<std::size_t>(c.traces));
  }
}

}  // namespace
}  // namespace vexview
