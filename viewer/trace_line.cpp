// Exact "%f" formatting of the trace line's numbers (see trace_line.h).
#include "viewer/trace_line.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace vexview {
namespace {

constexpr std::uint64_t micro = 1000000;          // six decimals
__extension__ typedef unsigned __int128 uint128;  // GCC's and clang's 128-bit integer
// Values up to this are formatted here; larger ones (no trace line has them) go to snprintf.
constexpr double largest_fast = 1e12;

// The two digits of 0..99.
void write_pair(char* out, unsigned value) {
  out[0] = static_cast<char>('0' + value / 10);
  out[1] = static_cast<char>('0' + value % 10);
}

char* write_unsigned(char* out, std::uint64_t value) {
  char digits[20];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0) *out++ = digits[--n];
  return out;
}

// |value| times 10^6, rounded to the nearest integer, ties to even. value = m * 2^e exactly, and
// m * 10^6 fits 128 bits, so the division by 2^-e is exact shifting.
std::uint64_t scaled_micro(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int e = (biased == 0 ? 1 : biased) - 1075;
  const uint128 product = static_cast<uint128>(m) * micro;
  if (e >= 0) return static_cast<std::uint64_t>(product << e);  // below largest_fast: no overflow
  const int shift = -e;
  if (shift >= 128) return 0;  // under 2^-75: far below half a millionth
  const uint128 quotient = product >> shift;
  const uint128 remainder = product - (quotient << shift);
  const uint128 half = static_cast<uint128>(1) << (shift - 1);
  const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
  return static_cast<std::uint64_t>(quotient) + (up ? 1 : 0);
}

}  // namespace

std::size_t format_fixed6(char* out, double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < largest_fast)) {  // also NaN and the infinities
    return static_cast<std::size_t>(std::snprintf(out, 330, "%f", value));
  }
  char* p = out;
  if (std::signbit(value)) *p++ = '-';
  const std::uint64_t scaled = scaled_micro(magnitude);
  p = write_unsigned(p, scaled / micro);
  *p++ = '.';
  const auto decimals = static_cast<unsigned>(scaled % micro);
  write_pair(p, decimals / 10000);
  write_pair(p + 2, decimals / 100 % 100);
  write_pair(p + 4, decimals % 100);
  return static_cast<std::size_t>(p + 6 - out);
}

std::size_t format_trace_line(char* out, double dx, double dy, int flags, double theta) {
  char* p = out;
  p += format_fixed6(p, dx);
  *p++ = ',';
  *p++ = ' ';
  p += format_fixed6(p, dy);
  *p++ = ',';
  *p++ = ' ';
  if (flags < 0) {
    *p++ = '-';
    p = write_unsigned(p, static_cast<std::uint64_t>(-static_cast<std::int64_t>(flags)));
  } else {
    p = write_unsigned(p, static_cast<std::uint64_t>(flags));
  }
  *p++ = ',';
  *p++ = ' ';
  p += format_fixed6(p, theta);
  *p++ = '\n';
  *p = '\0';
  return static_cast<std::size_t>(p - out);
}

}  // namespace vexview
