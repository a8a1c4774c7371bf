// The file dialogues: the directory listing before every file prompt, loading an image, and the
// sprite-table save, which asks before it replaces the file the image was loaded from. They run
// on the console over the graphics screen (version 0.10: on the text screen, entering graphics
// again afterwards).
#include <cstdio>
#include <cstring>
#include <string>

#include "files/drawing_name.h"
#include "files/same_file.h"
#include "platform/console.h"
#include "platform/directory.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/question.h"
#include "viewer/image.h"
#include "viewer/sprite_file.h"
#include "viewer/state.h"
#include "viewer/viewer.h"

namespace vexview {

namespace {

constexpr int name_size = 20;  // a reply of 19 characters and its terminator
constexpr int names_per_line = 5;
constexpr std::size_t screen_columns = 80;

// Reads the file name; a reply too long for it is refused with `refusal`, after a key.
bool read_name(char* name, const char* refusal) {
  if (platform::console_read_word(name, name_size) == platform::ReadResult::ok) return true;
  platform::console_write(refusal);
  platform::wait_for_any_key();
  return false;
}

// Loads the image and reports what went wrong; `with_reason` adds the line "NAME: reason" after
// the message of a file that could not be opened or read (a name not typed in the window).
void read_and_report(const char* name, bool with_reason = false) {
  ImageDetails details;
  const ReadImage result = read_image(name, &details);
  if (result == ReadImage::loaded || result == ReadImage::truncated) {
    std::snprintf(filename, sizeof filename, "File: %s", name);
    image_file = name;
    image_is_bank_text = details.bank_text;
  }
  if (result == ReadImage::loaded) return;
  if (result == ReadImage::truncated) {
    platform::console_printf("Only the first %d bytes of %s were loaded.  Hit any key.\n",
                             settings::image_size, name);
  } else {
    platform::console_write(result == ReadImage::read_error
                                ? "No file loaded!  (Error reading file.)  Hit any key.\n"
                                : "No file loaded!  (Error opening file.)  Hit any key.\n");
    if (with_reason) platform::console_printf("%s: %s\n", name, std::strerror(details.error));
  }
  platform::wait_for_any_key();
}

// Whether the sprite table may be saved to `name`: at once unless that is the file the image was
// loaded from, which would be replaced by 4096 zero bytes; then the answer to the question.
bool may_replace(const char* name) {
  if (image_file.empty() || !files::same_file(name, image_file.c_str())) return true;
  return platform::ask_yes_no(std::string(name) +
                              " is the loaded image: replace it with the sprite table? (y/n)");
}

void save_and_report(const char* name) {
  files::SaveResult saved;
  const SaveTable result = write_sprite_table(name, &saved);
  switch (result) {
    case SaveTable::saved:
      platform::console_printf("%s has been saved. Press any key.", name);
      break;
    case SaveTable::write_failed:
      platform::console_printf("%s was NOT saved without errors! Press any key.\n%s\n", name,
                               files::write_failure(name, saved, screen_columns).c_str());
      break;
    case SaveTable::not_opened:
      platform::console_write("Problem saving file!  Is your disk ok?  Hit any key.\n");
      break;
  }
  // The image's file holds the sprite table now: a later save over it replaces a table.
  if (result == SaveTable::saved && !image_file.empty() &&
      files::same_file(name, image_file.c_str()))
    image_file.clear();
  platform::wait_for_any_key();
}

void show_loaded_image() {
  if (settings::text_mode_directory) {
    install_vga();
    pencil_pointer();
    draw_box();
    plot();
    labels();
  } else {
    clear_screen();
    redraw();
  }
}

// A drawing is refused before it is read: its text would load as a meaningless ROM image.
void load_named(const char* name, bool with_reason) {
  if (settings::text_mode_directory) platform::restorecrtmode();
  if (files::is_drawing_name(name)) {
    platform::console_printf(
        "No file loaded!  (%s is an SVG drawing, not a ROM image:\nopen it in the editor, "
        "vexdraw %s.)  Hit any key.\n",
        name, name);
    platform::wait_for_any_key();
    show_loaded_image();
    return;
  }
  read_and_report(name, with_reason);
  show_loaded_image();
  address = 0;
}

}  // namespace

void directory() {
  if (settings::text_mode_directory) platform::restorecrtmode();
  platform::console_write("Directory listing of *.*\n");
  const auto names = platform::list_ordinary_files();
  for (std::size_t k = 0; k < names.size(); ++k) {
    platform::console_printf("%-15s", names[k].c_str());
    if ((k + 1) % names_per_line == 0) platform::console_write("\n");
  }
  platform::console_write("\n");
  if (settings::current_file_line) platform::console_printf("Current File: %s", filename);
}

void load_shape() {
  directory();
  platform::console_write("\n\nEnter the filename to load (filename.fnt) (~[return] to exit): ");
  char name[name_size];
  if (read_name(name, "No file loaded!  (Name longer than 19 characters.)  Hit any key.\n")) {
    read_and_report(name);
  }
  show_loaded_image();
  address = 0;
}

void load_file(const char* name) { load_named(name, false); }

void load_start_file(const char* name) { load_named(name, true); }

void save_font() {
  directory();
  platform::console_write("Enter the filename to save (filename.fnt): ");
  char name[name_size];
  if (read_name(name, "Nothing saved!  (Name longer than 19 characters.)  Hit any key.\n") &&
      may_replace(name))
    save_and_report(name);
  install_vga();
  pencil_pointer();
}

}  // namespace vexview
