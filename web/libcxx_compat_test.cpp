// libcxx_compat.h's from_chars and to_chars of a double against the desktop library's (libstdc++),
// which the web build's must match: the same end, error and bits for every input, the same text
// for every value.
#include "web/libcxx_compat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

TEST(LibcxxCompat, ReadsAsTheDesktopLibrary) {
  const char* const inputs[] = {
      "0", "-0", "1.5", ".5", "5.", "-.5e3", "00012", "1e", "1e+", "1.e5", "1e-5x", "12,5",
      "9007199254740993", "0.1000000000000000055511151231257827021181583404541015625",
      "123456789012345678901234567890",
      // out of range: too large, or too small for anything but zero
      "1e310", "-1e310", "1.7976931348623159e308", "1e-400", "-1e-400", "2.4703282292062327e-324",
      // the largest double, and subnormal values, which are values
      "1.7976931348623157e308", "1e-310", "-1e-320", "2.2250738585072011e-308",
      "4.9406564584124654e-324", "2.4703282292062328e-324",
      // words
      "inf", "-Infinity", "infinit", "INFx", "nan", "-nan(abc_1)", "nan(", "nan()",
      // not numbers here
      "+1", " 1", "-", ".", "e5", "", "0x10", "-x"};
  const std::chars_format formats[] = {std::chars_format::general, std::chars_format::fixed,
                                       std::chars_format::scientific};
  for (const char* input : inputs) {
    for (std::chars_format format : formats) {
      const char* const end = input + std::strlen(input);
      double ours = 42, theirs = 42;
      const auto a = libcxx_compat::from_chars(input, end, ours, format);
      const auto b = std::from_chars(input, end, theirs, format);
      const std::string what =
          std::string("'") + input + "' in format " + std::to_string(static_cast<int>(format));
      EXPECT_EQ(a.ptr - input, b.ptr - input) << what;
      EXPECT_EQ(a.ec, b.ec) << what;
      EXPECT_EQ(std::signbit(ours), std::signbit(theirs)) << what;
      if (std::isnan(theirs))
        EXPECT_TRUE(std::isnan(ours)) << what;
      else
        EXPECT_EQ(ours, theirs) << what;
    }
  }
}

TEST(LibcxxCompat, WritesAsTheDesktopLibrary) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double values[] = {0,    -0.0,  0.5,    2.5,   0.00005, 0.00015, 1.0 / 3, -123456.789,
                           1e22, 1e300, 5e-324, -1e-5, inf,     -inf,    NAN,     -NAN};
  const std::chars_format formats[] = {std::chars_format::fixed, std::chars_format::scientific,
                                       std::chars_format::general};
  for (double value : values) {
    for (std::chars_format format : formats) {
      for (int precision : {0, 1, 4, 17, 120}) {
        char ours[500], theirs[500];
        const auto a = libcxx_compat::to_chars(ours, ours + sizeof ours, value, format, precision);
        const auto b = std::to_chars(theirs, theirs + sizeof theirs, value, format, precision);
        ASSERT_EQ(a.ec, std::errc{}) << value;
        EXPECT_EQ(std::string_view(ours, a.ptr), std::string_view(theirs, b.ptr))
            << value << " in format " << static_cast<int>(format) << " to " << precision;
      }
    }
  }
  // Too little room: the whole space is the end, and nothing is claimed written.
  char room[4];
  const auto a =
      libcxx_compat::to_chars(room, room + sizeof room, 12.5, std::chars_format::fixed, 2);
  const auto b = std::to_chars(room, room + sizeof room, 12.5, std::chars_format::fixed, 2);
  EXPECT_EQ(a.ec, b.ec);
  EXPECT_EQ(a.ptr, b.ptr);
}

}  // namespace
