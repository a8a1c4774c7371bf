// Saving and loading the 78-shape bank, with the listing and the name prompt before each, and the
// save in place to the bank's own file.
#include "editor/shape_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/animation_keys.h"
#include "editor/bank_document.h"
#include "editor/file_kinds.h"
#include "editor/globals.h"
#include "editor/screen.h"
#include "editor/selection.h"
#include "editor/shape_bank.h"
#include "files/save.h"
#include "g80/animation_file.h"
#include "g80/bank_file.h"
#include "platform/console.h"
#include "platform/directory.h"
#include "platform/keyboard.h"

namespace vexdraw {

using namespace platform;

namespace {

constexpr int names_per_line = 5;
constexpr std::size_t screen_columns = 80;

// Loads `name` into the bank, or tells why not and waits for a key; the bank document notes what
// the file held, and reads a bank's map beside it (bank_map.h); `with_reason` adds the line "NAME:
// reason" after the message of a file that could not be opened or read. Returns the report of a
// partial load (where reading stopped and why) and of a map that is there but not used, to be
// printed once the screen is redrawn: the redraw would wipe it at once, and a partial load waits
// for no key.
std::string load_from(const char* name, bool with_reason = false) {
  using g80::BankLoad;
  const g80::BankFile loaded = g80::load_bank_file(name, files::Kinds::plain_only, bank);
  switch (loaded.result) {
    case BankLoad::loaded: {
      std::snprintf(filename, sizeof filename, "File: %s", name);
      end_selection();
      forget_animation_position();
      std::string map_report;
      if (loaded.bank_text)
        map_report = note_bank_loaded(name);
      else
        note_not_a_bank(name);
      // A partial load keeps what was read; the line where reading stopped says why it ended.
      return (loaded.stop.line != 0 ? g80::stop_message(name, loaded.stop) + "\n" : "") +
             map_report;
    }
    case BankLoad::not_opened:
      console_printf("No file loaded!  (Error opening file.)  Hit any key.\n");
      if (with_reason) console_printf("%s: %s\n", name, std::strerror(loaded.error));
      break;
    case BankLoad::read_failed:
      console_printf("No file loaded!  (Error reading file.)  Hit any key.\n");
      if (with_reason) console_printf("%s: %s\n", name, std::strerror(loaded.error));
      break;
    case BankLoad::too_large: {
      // With a long name the line would wrap at the screen's edge mid-word: the key prompt then
      // goes on a line of its own.
      const std::string reason = std::string("No file loaded!  (") + name + " is longer than " +
                                 std::to_string(g80::most_bank_bytes) + " bytes.)";
      const char* const prompt = "  Hit any key.";
      const bool fits = reason.size() + std::strlen(prompt) < screen_columns;
      console_printf("%s%s\n", reason.c_str(), fits ? prompt : "\nHit any key.");
      break;
    }
    case BankLoad::out_of_range:
      // Two lines, broken between words: as one it would wrap at the screen's edge mid-number.
      console_printf(
          "No file loaded!  (%s holds a count outside 0..100\nor a colour outside 0..15.)  Hit "
          "any key.\n",
          name);
      break;
  }
  wait_for_any_key();
  return "";
}

// The redraw after a load, then what the load had to report.
void show_loaded(const std::string& report) {
  redraw();
  console_write(report.c_str());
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
  wait_for_any_key();
  return false;
}

void report_save(const files::SaveResult& result, const char* name,
                 const std::string& animations_failure) {
  if (result.outcome == files::SaveResult::Outcome::not_opened) {
    console_printf("Problem saving file!  Is your disk ok?  Hit any key.\n");
  } else if (result.saved()) {
    console_write(animations_failure.c_str());
    console_printf("%s has been saved. Press any key.", name);
  } else {
    console_printf("%s was NOT saved without errors! Press any key.\n%s\n", name,
                   files::write_failure(name, result, screen_columns).c_str());
  }
  wait_for_any_key();
}

bool ask_save_name(char (&name)[name_size]) {
  directory();
  console_printf("\nEnter the filename to save (filename.g80): ");
  return read_name(name);
}

std::optional<BankSave> save_bank(const char* name) {
  const std::string text = bank_text();
  const auto written = save_asking(
      name, Writes::bank, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  if (!written) return std::nullopt;
  BankSave result{*written, ""};
  if (!written->saved()) return result;
  const files::SaveResult animations_written =
      g80::save_animations(name, animations(), files::Specials::refuse);
  note_animations_save(animations_written);
  if (!animations_written.saved()) {
    const std::string file = g80::animation_file_name(name);
    result.animations_failure = "The animations were NOT saved!\n" +
                                files::write_failure(file, animations_written, screen_columns) +
                                "\n";
  }
  return result;
}

void save_shapes() {
  char name[name_size];
  if (ask_save_name(name)) {
    if (const auto result = save_bank(name)) report_save(*result, name, result->animations_failure);
  }
  redraw();
}

void save_in_place() {
  const std::string name = bank_name();
  if (name.empty()) {
    save_shapes();
    return;
  }
  const auto result = save_bank(name.c_str());  // the bank's own file: never a question
  if (result && !result->saved()) report_save(*result, name.c_str());
  redraw();
  if (result && result->saved()) {
    console_write(result->animations_failure.c_str());
    console_printf("%s has been saved.\n", name.c_str());
  }
}

void load_file(const char* name) { show_loaded(load_from(name)); }

void load_start_file(const char* name) { show_loaded(load_from(name, true)); }

void load_shape() {
  directory();
  console_printf("\n\nEnter the filename to load (filename.fnt) (~[return] to exit): ");
  char name[name_size];
  show_loaded(read_name(name) ? load_from(name) : "");
}

}  // namespace vexdraw
