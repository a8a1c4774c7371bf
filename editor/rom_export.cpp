// Writing the current shape as a ROM binary: the records of its stored coordinates, no header.
#include "rom_export.h"

#include "console.h"
#include "globals.h"
#include "safe_save.h"
#include "screen.h"
#include "shape_file.h"
#include "shape_records.h"

namespace vexdraw {

namespace {

void write_records(SaveFile& save) {
  for (const g80::Record& record : shape_records(current))
    for (std::uint8_t byte : record) save_byte(save, byte);
}

}  // namespace

void write_shape() {
  directory();
  platform::console_printf("\nEnter the filename to write (filename.bin): ");
  char name[name_size];
  if (read_name(name)) {
    SaveFile save;
    if (!begin_save(save, name)) {
      report_open_failure();
    } else {
      write_records(save);
      report_save(end_save(save), name);
    }
  }
  redraw();
}

}  // namespace vexdraw
