// The trace line's formatting against the C library's "%f, %f, %i, %f\n", byte for byte.
#include "viewer/trace_line.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace vexview {
namespace {

// Checks the integer-based formatter against snprintf as the reference, on chosen edge values,
// random values and whole lines. Both helpers turn a double into text, so even NaN, which never
// equals itself as a number, can be compared.
std::string by_printf(double value) {
  char text[400];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

// The string is cut at the returned length, so a wrong length fails the comparison as well as a
// wrong digit.
std::string by_us(double value) {
  char text[400];
  return std::string(text, format_fixed6(text, value));
}

TEST(TraceLine, NumbersAsPrintfWritesThem) {
  // 1.0 / 128 is exactly 7812.5 millionths and goes to the even 0.007812, while 3.0 / 128 is
  // 23437.5 and goes up to 0.023438. From 1e12 on, format_fixed6 itself calls snprintf.
  const double cases[] = {
      0.0,
      -0.0,
      1.0,
      -1.0,
      0.5,
      9.999997,
      -0.007963,
      1.57,
      6.28,
      510.0,
      -510.0,
      0.0000005,
      -0.0000005,
      0.0000015,
      0.0000004999,
      0.00000050001,
      1.0 / 128,
      3.0 / 128,
      5.0 / 128,
      255.0 / 128,
      -1.0 / 128,  // ties: to even
      0.9999995,
      0.99999949999,
      999999.9999995,
      123456789.123456789,
      4503599627370495.5,
      1e-300,
      5e-324,
      -5e-324,
      std::numeric_limits<double>::min(),
      1e11,
      999999999999.0,
      1e12,
      -1e12,
      1e15,
      1e300,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      std::nan(""),
  };
  for (const double value : cases) EXPECT_EQ(by_us(value), by_printf(value)) << value;
}

TEST(TraceLine, RandomNumbersAsPrintfWritesThem) {
  std::mt19937_64 random(20261224);
  std::uniform_real_distribution<double> walk_range(-600.0, 600.0);
  for (int k = 0; k < 200000; ++k) {
    const double value = walk_range(random);
    ASSERT_EQ(by_us(value), by_printf(value)) << value;
  }
  for (int k = 0; k < 200000; ++k) {  // any bit pattern: every exponent
    const double value = std::bit_cast<double>(random());
    ASSERT_EQ(by_us(value), by_printf(value)) << value;
  }
  // Near ties: whole multiples of 2^-7 and their neighbours.
  for (int k = -5000; k <= 5000; ++k) {
    // Dividing by 128 is exact in binary. An odd k lies halfway between two millionths, and its
    // neighbours on either side must round away from the tie in opposite directions.
    const double tie = k / 128.0;
    for (const double value : {tie, std::nextafter(tie, 1e9), std::nextafter(tie, -1e9)})
      ASSERT_EQ(by_us(value), by_printf(value)) << value;
  }
}

TEST(TraceLine, WholeLineAsTheFormat) {
  const struct {
    double dx, dy;
    int flags;
    double theta;
  } cases[] = {{0.0, -0.0, 0, 0.0}, {9.999997, -0.007963, 129, 1.57}, {-3.5, 2.25, 255, 6.27}};
  for (const auto& c : cases) {
    char want[200], got[trace_line_size];
    const int n =
        std::snprintf(want, sizeof want, "%f, %f, %i, %f\n", c.dx, c.dy, c.flags, c.theta);
    // Both lengths leave out the terminator; the string comparison below relies on
    // format_trace_line having written it.
    EXPECT_EQ(format_trace_line(got, c.dx, c.dy, c.flags, c.theta), static_cast<std::size_t>(n));
    EXPECT_STREQ(got, want);
  }
}

}  // namespace
}  // namespace vexview
