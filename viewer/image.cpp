// The ROM image buffer without the screen: file reading, boundaries, scans, steps, typed address.
#include "viewer/image.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include "files/whole_file.h"
#include "g80/bank_text.h"
#include "g80/record.h"
#include "viewer/state.h"

namespace vexview {

namespace {

// The stride of both scans: single bytes, or whole four-byte records, in which case a scan only
// visits offsets that lie a multiple of four from its start.
constexpr int scan_stride = settings::byte_scan ? 1 : 4;
constexpr int lowest_address = 0;

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 is no digit in base 10 or 16, so any other character, the terminator included, ends the
  // loop in read_digits.
  return 99;
}

long read_digits(const char* p, int base) {
  long value = 0;
  for (; digit_value(*p) < base; ++p) {
    const int d = digit_value(*p);
    // The test comes before the multiplication because a signed overflow would be undefined. Once
    // the value is LONG_MAX, each further digit leaves it there.
    value = value > (LONG_MAX - d) / base ? LONG_MAX : value * base + d;
  }
  return value;
}

}  // namespace

ReadImage read_image(const char* name, ImageDetails* details) {
  const files::WholeFile file =
      files::read_whole(name, settings::image_size, files::Kinds::plain_only);
  if (details != nullptr) *details = {file.error, file.read() && g80::holds_bank_text(file.bytes)};
  if (file.outcome == files::WholeFile::Outcome::not_opened) return ReadImage::not_opened;
  if (!file.read()) return ReadImage::read_error;
  std::copy(file.bytes.begin(), file.bytes.end(), vectorlist);
  return file.longer ? ReadImage::truncated : ReadImage::loaded;
}

bool is_boundary(int i) {
  if (i < 0 || i >= settings::image_size) return false;
  if (!settings::byte_scan) return g80::decode_flags(vectorlist[i]).end;
  // decode_record reads four bytes, so the last offset it may start at is image_size - 4.
  if (i + 3 >= settings::image_size) return false;
  const g80::RecordFields fields = g80::decode_record(&vectorlist[i]);
  return fields.end && fields.vector;
}

std::int16_t next_shape_address() {
  for (int i = address; i < settings::image_size; i += scan_stride) {
    // The next shape starts after the four bytes of the ending record: an end at 40 gives 44.
    if (is_boundary(i)) return static_cast<std::int16_t>(i + 4);
  }
  return address;
}

std::int16_t previous_shape_address() {
  if (address <= 8) return address;
  // The record at address - 4 normally ends the previous shape, and finding it would only give the
  // address back. From 16, with ends at 4 and 12, the scan starts at 8, finds 4 and returns 8.
  for (int i = address - 8; i > 0; i -= scan_stride) {
    if (is_boundary(i)) return static_cast<std::int16_t>(i + 4);
  }
  return address;
}

std::int16_t stepped_address(AddressStep step) {
  return static_cast<std::int16_t>(std::clamp(address + step.change, lowest_address, step.highest));
}

long typed_number(const char* word) {
  const char* p = word;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  const bool hex = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
  const long magnitude = hex ? read_digits(p + 2, 16) : read_digits(p, 10);
  // The magnitude never exceeds LONG_MAX, so the negation cannot overflow.
  return negative ? -magnitude : magnitude;
}

bool address_accepted(long value) { return value >= 0 && value < settings::address_limit; }

}  // namespace vexview
