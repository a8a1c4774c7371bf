// Writing the sprite table file: the table laid out as bytes, saved by the file layer.
#include "viewer/sprite_file.h"

#include <cstdint>

#include "files/save.h"
#include "viewer/state.h"

namespace vexview {

namespace {

constexpr int table_entries = 64;

// Entry z fills bytes 64z..64z+63; within it the byte at 8y + x holds sprites[z][x][y].
void lay_out(std::uint8_t* bytes) {
  for (int entry = 0; entry < table_entries; ++entry)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) bytes[64 * entry + 8 * y + x] = sprites[entry][x][y];
}

}  // namespace

SaveTable write_sprite_table(const char* name, files::SaveResult* result) {
  static std::uint8_t bytes[sprite_file_size];
  lay_out(bytes);
  const files::SaveResult saved = files::save(name, bytes, files::Specials::refuse);
  if (result != nullptr) *result = saved;
  switch (saved.outcome) {
    case files::SaveResult::Outcome::saved:
      return SaveTable::saved;
    case files::SaveResult::Outcome::not_opened:
      return SaveTable::not_opened;
    case files::SaveResult::Outcome::not_written:
      break;
  }
  return SaveTable::write_failed;
}

}  // namespace vexview
