// The bank document on its own, without the console: what each kind of save to each known file
// leaves of the names and of the changed state, and what a load of a bank or of another file
// does to them.
#include "editor/bank_document.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/globals.h"
#include "editor/store.h"
#include "tests/support/temp_folder.h"

namespace vexdraw {
namespace {

using Outcome = files::SaveResult::Outcome;

class BankDocument : public ::testing::Test {
 protected:
  support::TempFolder folder;  // no map lies beside the names loaded

  // rom.bin loaded and not a bank, the shape's ROM bytes exported to shape.bin, then the bank
  // saved to bank.g80: a file of each kind known.
  void SetUp() override {
    reset_globals();
    clear_all();
    open_document();
    note_not_a_bank("rom.bin");
    note_save("shape.bin", Holds::unknown, Writes::rom_bytes, {});
    note_save("bank.g80", Holds::unknown, Writes::bank, {});
  }
};

TEST_F(BankDocument, KnowsAFileOfEachKindByTheFileBehindItsName) {
  EXPECT_EQ(what_file_holds("bank.g80"), Holds::bank);
  EXPECT_EQ(what_file_holds("./bank.g80"), Holds::bank);
  EXPECT_EQ(what_file_holds("rom.bin"), Holds::not_a_bank);
  EXPECT_EQ(what_file_holds("shape.bin"), Holds::rom_bytes);
  EXPECT_EQ(what_file_holds("other.g80"), Holds::unknown);
  EXPECT_EQ(bank_name(), "bank.g80");
  EXPECT_EQ(not_a_bank_name(), "rom.bin");
  EXPECT_FALSE(bank_changed());
}

struct SaveCase {
  const char* what;
  const char* name;
  Writes writes;
  Outcome outcome;
  // After the save:
  const char* bank_file;
  const char* not_a_bank;
  Holds bank_g80, rom_bin, shape_bin;  // what bank.g80, rom.bin and shape.bin hold
  bool changed;
};

const SaveCase save_cases[] = {
    {"the bank to its file", "bank.g80", Writes::bank, Outcome::saved, "bank.g80", "rom.bin",
     Holds::bank, Holds::not_a_bank, Holds::rom_bytes, false},
    {"the bank to a new file", "new.g80", Writes::bank, Outcome::saved, "new.g80", "rom.bin",
     Holds::unknown, Holds::not_a_bank, Holds::rom_bytes, false},
    {"the bank over the file that was not a bank", "rom.bin", Writes::bank, Outcome::saved,
     "rom.bin", "", Holds::unknown, Holds::bank, Holds::rom_bytes, false},
    {"the bank over the ROM bytes", "shape.bin", Writes::bank, Outcome::saved, "shape.bin",
     "rom.bin", Holds::unknown, Holds::not_a_bank, Holds::bank, false},
    {"ROM bytes over the bank's file", "bank.g80", Writes::rom_bytes, Outcome::saved, "", "rom.bin",
     Holds::rom_bytes, Holds::not_a_bank, Holds::unknown, true},
    {"ROM bytes over the bank's file, failing once begun", "./bank.g80", Writes::rom_bytes,
     Outcome::not_written, "bank.g80", "rom.bin", Holds::bank, Holds::not_a_bank, Holds::rom_bytes,
     true},
    {"ROM bytes over the bank's file, never opened", "bank.g80", Writes::rom_bytes,
     Outcome::not_opened, "bank.g80", "rom.bin", Holds::bank, Holds::not_a_bank, Holds::rom_bytes,
     false},
    {"ROM bytes over the file that was not a bank", "rom.bin", Writes::rom_bytes, Outcome::saved,
     "bank.g80", "", Holds::bank, Holds::rom_bytes, Holds::unknown, false},
    {"the bank to a new file, failing once begun", "new.g80", Writes::bank, Outcome::not_written,
     "bank.g80", "rom.bin", Holds::bank, Holds::not_a_bank, Holds::rom_bytes, false},
};

TEST_F(BankDocument, ASaveNotesWhatItLeftInTheFile) {
  for (const SaveCase& c : save_cases) {
    SetUp();
    files::SaveResult result;
    result.outcome = c.outcome;
    note_save(c.name, what_file_holds(c.name), c.writes, result);
    EXPECT_EQ(bank_name(), c.bank_file) << c.what;
    EXPECT_EQ(not_a_bank_name(), c.not_a_bank) << c.what;
    EXPECT_EQ(what_file_holds("bank.g80"), c.bank_g80) << c.what;
    EXPECT_EQ(what_file_holds("rom.bin"), c.rom_bin) << c.what;
    EXPECT_EQ(what_file_holds("shape.bin"), c.shape_bin) << c.what;
    EXPECT_EQ(bank_changed(), c.changed) << c.what;
  }
}

TEST_F(BankDocument, ChangedIsAComparisonWithTheBankLastLoadedOrSaved) {
  vectorlist[5][0][0] = 7;
  EXPECT_TRUE(bank_changed());
  // A file that is not a bank takes the name, but not the place of the bank last loaded or saved.
  note_not_a_bank("other.bin");
  EXPECT_EQ(bank_name(), "");
  EXPECT_EQ(not_a_bank_name(), "other.bin");
  EXPECT_TRUE(bank_changed());
  vectorlist[5][0][0] = start_x;  // back as it was saved
  EXPECT_FALSE(bank_changed());
  vectorlist[5][0][0] = 7;
  EXPECT_EQ(note_bank_loaded("loaded.g80"), "");  // no map beside it: nothing to report
  EXPECT_EQ(bank_name(), "loaded.g80");
  EXPECT_EQ(not_a_bank_name(), "");
  EXPECT_FALSE(bank_changed());
  open_document();
  EXPECT_EQ(bank_name(), "");
  EXPECT_EQ(what_file_holds("shape.bin"), Holds::unknown);
  EXPECT_FALSE(bank_changed());
}

}  // namespace
}  // namespace vexdraw
