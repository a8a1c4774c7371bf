// Saving and loading the 78-shape bank, with the listing and the name prompt before each.
#include "shape_file.h"

#include <cstdio>

#include "console.h"
#include "directory.h"
#include "globals.h"
#include "keyboard.h"
#include "safe_save.h"
#include "screen.h"
#include "shape_bank.h"

namespace vexdraw {

using namespace platform;

namespace {

constexpr int names_per_line = 5;

void load_from(const char* name) {
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) {
    console_printf("No file loaded!  (Error opening file.)  Hit any key.\n");
    getch();
    return;
  }
  const BankRead result = read_bank(file);
  std::fclose(file);
  if (result == BankRead::out_of_range) {
    console_printf(
        "No file loaded!  (%s holds a count outside 0..100 or a colour outside 0..15.)  Hit any "
        "key.\n",
        name);
    getch();
    return;
  }
  if (result == BankRead::read_error) {
    console_printf("No file loaded!  (Error reading file.)  Hit any key.\n");
    getch();
    return;
  }
  std::snprintf(filename, sizeof filename, "File: %s", name);
}

}  // namespace

void directory() {
  console_printf("Directory listing of *.*\n");
  int on_line = 0;
  for (const std::string& entry : list_ordinary_files()) {
    console_printf("%-15s", entry.c_str());
    if (++on_line == names_per_line) {
      console_printf("\n");
      on_line = 0;
    }
  }
  console_printf("\n");
  console_printf("Current File: %s", filename);
}

bool read_name(char (&name)[name_size]) {
  if (console_read_word(name, sizeof name) == ReadResult::ok) return true;
  console_printf("File name too long: at most %d characters.  Hit any key.\n", name_size - 1);
  getch();
  return false;
}

void report_open_failure() {
  console_printf("Problem saving file!  Is your disk ok?  Hit any key.\n");
  getch();
}

void report_save(bool saved, const char* name) {
  if (saved)
    console_printf("%s has been saved. Press any key.", name);
  else
    console_printf("%s was NOT saved without errors! Press any key.", name);
  getch();
}

void save_shapes() {
  directory();
  console_printf("\nEnter the filename to save (filename.g80): ");
  char name[name_size];
  if (read_name(name)) {
    SaveFile save;
    if (!begin_save(save, name)) {
      report_open_failure();
    } else {
      write_bank(save);
      report_save(end_save(save), name);
    }
  }
  redraw();
}

void load_shape() {
  directory();
  console_printf("\n\nEnter the filename to load (filename.fnt) (~[return] to exit): ");
  char name[name_size];
  if (read_name(name)) load_from(name);
  redraw();
}

}  // namespace vexdraw
