// The sprite table file: 64 entries of 8 x 8 bytes, 4096 bytes without header, saved by the file
// layer's rule, so that a failed save never destroys the file that was there before.
#pragma once
#include "files/save.h"

namespace vexview {

constexpr int sprite_file_size = 4096;

enum class SaveTable {
  saved,
  not_opened,    // nothing was written (also for a folder, FIFO or device); a file is untouched
  write_failed,  // writing, flushing, closing or renaming failed; the old file is untouched
};

// Saves the table to `name`; `result`, when given, gets the file layer's result (what a failed
// write left of the file).
SaveTable write_sprite_table(const char* name, files::SaveResult* result = nullptr);

}  // namespace vexview
