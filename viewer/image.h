// The ROM image buffer without the screen: reading a file into it, the shape boundary test, the
// scans for the next and previous shape, the clamped address steps and the typed address.
#pragma once
#include <cstdint>

#include "viewer/viewer_settings.h"

namespace vexview {

enum class ReadImage {
  loaded,      // the whole file is in the buffer
  truncated,   // the file is longer than the buffer: its first bytes are in the buffer
  not_opened,  // missing, a folder, a FIFO or a device: the buffer is unchanged
  read_error,  // the buffer is unchanged
};

// What a read found besides its result.
struct ImageDetails {
  int error = 0;           // the system's error number when not opened or not read
  bool bank_text = false;  // the bytes read look like a shape bank's text (g80::holds_bank_text)
};

// Copies the file's bytes into vectorlist from offset 0 on; bytes past its length keep their
// values. On a read error nothing is copied. `details`, when given, gets what the read found.
ReadImage read_image(const char* name, ImageDetails* details = nullptr);

// Whether offset i ends a shape: an end flag with a valid angle high byte three bytes on (the
// version-0.10 scan tests the flag alone). Offsets whose test bytes would lie past the end of the
// buffer are no boundary.
bool is_boundary(int i);

// Where skip and skip_back would move `address`; `address` itself when no boundary is found.
std::int16_t next_shape_address();
std::int16_t previous_shape_address();

// An address step of the arrow keys: the change and the clamp at the top (0 at the bottom).
struct AddressStep {
  int change;
  int highest;
};
constexpr AddressStep up_step{1, settings::up_step_max};
constexpr AddressStep down_step{-1, settings::up_step_max};
constexpr AddressStep right_step{4, settings::right_step_max};
constexpr AddressStep left_step{-4, settings::right_step_max};

std::int16_t stepped_address(AddressStep step);

// The number at the start of a typed word: an optional sign, then decimal digits, or 0x and
// hexadecimal digits. A word that does not start with a number reads as 0. Values beyond the
// range of long saturate, so that any out-of-range reply stays out of range.
long typed_number(const char* word);

// Whether a typed number is an address the prompt accepts.
bool address_accepted(long value);

}  // namespace vexview
