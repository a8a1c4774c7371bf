// What a program's output stream must hold, for the tables of the process tests: exactly a text,
// or a text it begins or ends with, checked with a message that shows the whole stream.
#pragma once
#include <string>

namespace support {

struct ExpectedText {
  enum class Match { exactly, starts, ends } match;
  std::string text;
};

inline ExpectedText exactly(std::string text) {
  return {ExpectedText::Match::exactly, std::move(text)};
}
inline ExpectedText starting(std::string text) {
  return {ExpectedText::Match::starts, std::move(text)};
}
inline ExpectedText ending(std::string text) {
  return {ExpectedText::Match::ends, std::move(text)};
}

// A test failure, naming the stream as `which`, unless `stream` holds what `expected` says.
void expect_text(const std::string& stream, const ExpectedText& expected, const char* which);

}  // namespace support
