// The sprite table file: 64 entries of 8 x 8 bytes, 4096 bytes without header. It is written
// beside the target and renamed over it only when every byte is written and the file closed, so
// that a failed save never destroys the file that was there before.
#pragma once

namespace vexview {

constexpr int sprite_file_size = 4096;

enum class SaveTable {
  saved,
  not_opened,    // nothing was written; an existing file is untouched
  write_failed,  // writing, closing or renaming failed; an existing file is untouched
};

SaveTable write_sprite_table(const char* name);

}  // namespace vexview
