// libcxx_compat.h's from_chars and to_chars of a double against the desktop library's (libstdc++),
// which the web build's must match: the same end, error and bits for every input, the same text
// for every value (the cases of libcxx_compat_cases.h). Here they run on the desktop's C library;
// the web build's run of the same cases is compared with libstdc++'s by web_libcxx_compat.mjs.
#include "web/libcxx_compat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "web/libcxx_compat_cases.h"

namespace {

using namespace libcxx_compat_cases;

TEST(LibcxxCompat, ReadsAsTheDesktopLibrary) {
  for (const char* input : inputs) {
    for (std::chars_format format : read_formats) {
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
  for (double value : values) {
    for (std::chars_format format : write_formats) {
      for (int precision : precisions) {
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
