// The check of an output stream against what a process test expects of it.
#include "tests/support/expected_text.h"

#include <gtest/gtest.h>

namespace support {

void expect_text(const std::string& stream, const ExpectedText& expected, const char* which) {
  switch (expected.match) {
    case ExpectedText::Match::exactly:
      EXPECT_EQ(stream, expected.text) << which;
      break;
    case ExpectedText::Match::starts:
      EXPECT_TRUE(stream.starts_with(expected.text)) << which << " is:\n" << stream;
      break;
    case ExpectedText::Match::ends:
      EXPECT_TRUE(stream.ends_with(expected.text)) << which << " is:\n" << stream;
      break;
  }
}

}  // namespace support
