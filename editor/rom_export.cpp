// Writing the current shape as a ROM binary: the records of its stored coordinates, no header.
// Given the bank's own file (or the file loaded last, when it was not a bank) it asks first.
#include "editor/rom_export.h"

#include <vector>

#include "editor/file_kinds.h"
#include "editor/globals.h"
#include "editor/screen.h"
#include "editor/shape_file.h"
#include "files/save.h"
#include "g80/shape_records.h"
#include "platform/console.h"

namespace vexdraw {

namespace {

std::vector<std::uint8_t> records_bytes() {
  std::vector<std::uint8_t> bytes;
  for (const g80::Record& record : g80::shape_records(bank, current))
    bytes.insert(bytes.end(), record.begin(), record.end());
  return bytes;
}

}  // namespace

void write_shape() {
  directory();
  platform::console_printf("\nEnter the filename to write (filename.bin): ");
  char name[name_size];
  if (read_name(name)) {
    if (const auto result = save_asking(name, Writes::rom_bytes, records_bytes()))
      report_save(*result, name);
  }
  redraw();
}

}  // namespace vexdraw
