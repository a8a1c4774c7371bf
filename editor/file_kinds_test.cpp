// Scenario tests of the files a save goes to: a load of a file that is not a bank (a ROM image)
// never names the file the close and drop questions save to, and leaves the '*' comparing with
// the last real load or save; a save given the name of a file known to hold another kind (the
// shape's ROM bytes over the bank's file, the bank over the ROM image or over exported bytes)
// asks first, n saves nothing, and a bank whose file was replaced counts as unsaved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/bank_document.h"
#include "editor/editor_settings.h"
#include "editor/editor_title.h"
#include "editor/globals.h"
#include "editor/main_loop.h"
#include "editor/scenario.h"
#include "editor/shape_bank.h"
#include "platform/keyboard.h"

namespace vexdraw {
namespace {

using namespace testing;
using namespace std::string_literals;
namespace scan = platform::scan;

const std::string program = settings::version_16 ? "vexdraw16" : "vexdraw";
// A ROM image's first bytes: binary, with a NUL early on, and no line end until byte 5.
const std::string rom = "uA\xFF\x00\x01\n\x81\x0A\x00\x00"s;
const std::string rom_report =
    "rom.bin: not a shape bank: line 1 is 'uA\\xFF\\x00\\x01', not a number\n";
const std::string unnamed_question = "\nSave changes to the unnamed bank? (y/n/Esc)";
const std::string save_prompt = "\nEnter the filename to save (filename.g80): ";
const std::string bank_over_rom = "rom.bin did not load as a bank: replace it with the bank? (y/n)";

class FileKinds : public InTempFolder {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(VEX_EXAMPLES "/vexfont.g80", "bank.g80");
    std::filesystem::copy_file(VEX_EXAMPLES "/vexfont.g80", "second.g80");
    write_file("rom.bin", rom);
    original = read_file("bank.g80");
  }
  void TearDown() override { set_start_file(""); }

  static Script& at_rest(Script& script, int passes = 2) {
    return rest(script, rest_x, rest_y, passes);
  }
  // A line appended to the current shape.
  static Script& stroke(Script& script) { return at_rest(drag(script, 230, 240, 300, 232, left)); }

  std::string original;
};

// The ROM image loaded at start-up, by F1 or by a drop: its name is shown in the title, never
// saved to. The close question asks for a name; the ROM image's name given there asks again, and
// n leaves it as it was; a new name saves the bank and quits.
TEST_F(FileKinds, ALoadThatIsNotABankNeverBecomesTheNameTheCloseSavesTo) {
  enum class Way { start_up, f1, drop };
  for (const Way way : {Way::start_up, Way::f1, Way::drop}) {
    SCOPED_TRACE(static_cast<int>(way));
    std::filesystem::remove("new.g80");
    set_start_file(way == Way::start_up ? "rom.bin" : "");
    Script script;
    at_rest(script, 1);
    if (way == Way::f1) script.extended(scan::F1).line("rom.bin");
    if (way == Way::drop) script.drop("rom.bin");
    at_rest(script);
    Outcome out = run_editor(script);
    EXPECT_NE(out.console.find(rom_report), std::string::npos) << out.console;
    EXPECT_STREQ(filename, "File: rom.bin");  // the file-name line as the original shows it
    EXPECT_EQ(bank_name(), "");
    EXPECT_FALSE(bank_changed());  // it read nothing: still the bank as it started
    EXPECT_EQ(window_title(),
              program + " - rom.bin (not a bank) - shape 0 - grid 3 - turn 0 - moves off");

    at_rest(stroke(script).close(), 1).key('y').line("rom.bin").key('n');
    at_rest(script);
    out = run_editor(script);
    EXPECT_FALSE(out.exited);
    EXPECT_NE(out.console.find(unnamed_question + "\nDirectory listing of *.*\n"),
              std::string::npos);
    EXPECT_NE(out.console.find(save_prompt + "rom.bin\n" + bank_over_rom + "\n"), std::string::npos)
        << out.console;
    EXPECT_EQ(read_file("rom.bin"), rom);
    EXPECT_TRUE(bank_changed());
    EXPECT_EQ(window_title(),
              program + " - rom.bin (not a bank)* - shape 0 - grid 3 - turn 0 - moves off");

    at_rest(script.close(), 1).key('y').line("new.g80");
    at_rest(script);
    out = run_editor(script);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(read_file("new.g80"), bank_text());
    EXPECT_EQ(read_file("rom.bin"), rom);
  }
}

// Edits made before the ROM image was loaded are still unsaved after it: the '*' stays and the
// drop question asks (for a name), whatever the load left in the title's file name.
TEST_F(FileKinds, ALoadThatIsNotABankKeepsTheEditsBeforeItUnsaved) {
  set_start_file("bank.g80");
  Script script;
  stroke(at_rest(script)).extended(scan::F1).line("rom.bin");
  at_rest(script);
  Outcome out = run_editor(script);
  const std::string edited = bank_text();
  EXPECT_NE(edited, original);
  EXPECT_TRUE(bank_changed());
  EXPECT_EQ(window_title(),
            program + " - rom.bin (not a bank)* - shape 0 - grid 3 - turn 0 - moves off");

  struct Case {
    int answer;
    bool saved;
  };
  for (const Case c : {Case{'n', false}, Case{'y', true}}) {
    std::filesystem::remove("kept.g80");
    Script dropped = script;
    at_rest(dropped.drop("second.g80"), 1).key(c.answer);
    if (c.saved) dropped.line("kept.g80");
    at_rest(dropped, 3);
    out = run_editor(dropped);
    EXPECT_NE(out.console.find(unnamed_question), std::string::npos) << c.saved;
    EXPECT_STREQ(filename, "File: second.g80");
    EXPECT_FALSE(bank_changed());
    EXPECT_EQ(read_file("kept.g80"), c.saved ? edited : "");
    EXPECT_EQ(read_file("bank.g80"), original);
    EXPECT_EQ(read_file("rom.bin"), rom);
  }
}

// e given the bank's own file asks; n writes nothing, y writes the records over it, after which
// the bank has no file: the '*' shows and the close asks for a name.
TEST_F(FileKinds, ExportOverTheBanksFileAsksAndAfterwardsTheBankIsUnsaved) {
  set_start_file("bank.g80");
  for (const char* name : {"bank.g80", "./bank.g80"}) {
    SCOPED_TRACE(name);
    write_file("bank.g80", original);
    Script script;
    at_rest(script).key('e').line(name).key('n');
    at_rest(script);
    Outcome out = run_editor(script);
    const std::string question =
        std::string(name) + " is the loaded bank: replace it with the shape's ROM bytes? (y/n)\n";
    EXPECT_NE(out.console.find("(filename.bin): "s + name + "\n" + question), std::string::npos)
        << out.console;
    EXPECT_EQ(read_file("bank.g80"), original);
    EXPECT_FALSE(bank_changed());
    EXPECT_EQ(bank_name(), "bank.g80");

    at_rest(script).key('e').line(name).key('y');
    at_rest(script, 1).key('x');
    at_rest(script);
    out = run_editor(script);
    EXPECT_NE(out.console.find(question + name + " has been saved. Press any key."),
              std::string::npos);
    EXPECT_EQ(read_file("bank.g80").size(), 4 * static_cast<std::size_t>(last_vector[0] - 1));
    EXPECT_TRUE(bank_changed());
    EXPECT_EQ(bank_name(), "");
    EXPECT_EQ(window_title(), program + "* - shape 0 - grid 3 - turn 0 - moves off");

    at_rest(script.close(), 1).key('y').line("again.g80");
    at_rest(script);
    write_file("bank.g80", original);  // the run starts by loading it again
    out = run_editor(script);
    EXPECT_TRUE(out.exited);
    EXPECT_NE(out.console.find(unnamed_question), std::string::npos);
    EXPECT_EQ(read_file("again.g80"), bank_text());
    EXPECT_NE(read_file("bank.g80"), bank_text());
  }
}

// What asks and what does not: the same kind again, or a file of no known kind, goes at once;
// the bank over the ROM image or over exported bytes, and exported bytes over the ROM image, ask.
TEST_F(FileKinds, OnlyASaveOfAnotherKindOverAKnownFileAsks) {
  Script script;
  at_rest(script).extended(scan::F1).line("rom.bin");
  stroke(at_rest(script));
  at_rest(script).key('e').line("out.bin").key('x');
  at_rest(script).key('e').line("out.bin").key('x');  // the same kind: no question
  at_rest(script).extended(scan::F2).line("out.bin").key('n');
  at_rest(script).key('e').line("rom.bin").key('n');
  at_rest(script).extended(scan::F2).line("rom.bin").key('n');
  at_rest(script);
  Outcome out = run_editor(script);
  const std::string exported = read_file("out.bin");
  EXPECT_EQ(exported.size(), 4u);
  EXPECT_EQ(out.console.find("out.bin is"), std::string::npos);
  EXPECT_NE(
      out.console.find("out.bin holds the shape's ROM bytes: replace it with the bank? (y/n)"),
      std::string::npos);
  EXPECT_NE(out.console.find(
                "rom.bin did not load as a bank: replace it with the shape's ROM bytes? (y/n)"),
            std::string::npos);
  EXPECT_NE(out.console.find(bank_over_rom), std::string::npos);
  EXPECT_EQ(read_file("rom.bin"), rom);
  EXPECT_TRUE(bank_changed());

  // y: the ROM image is the bank's file now, named in the title without "(not a bank)".
  at_rest(script).extended(scan::F2).line("rom.bin").key('y').key('x');
  at_rest(script);
  out = run_editor(script);
  EXPECT_EQ(read_file("rom.bin"), bank_text());
  EXPECT_FALSE(bank_changed());
  EXPECT_EQ(window_title(), program + " - rom.bin - shape 0 - grid 3 - turn 0 - moves off");
  EXPECT_EQ(read_file("out.bin"), exported);

  // Bytes of another kind written into a new file, or into one never loaded or saved: no question.
  at_rest(script).key('e').line("bank.g80").key('x');
  at_rest(script);
  write_file("rom.bin", rom);  // the run starts by loading it again
  out = run_editor(script);
  EXPECT_EQ(read_file("bank.g80").size(), 4u);
  EXPECT_EQ(out.console.find("bank.g80 is"), std::string::npos);
}

}  // namespace
}  // namespace vexdraw
