// What the C++ library of Debian's Emscripten (libc++ 13) lacks of C++20 and the programs use:
// std::bit_cast, and std::from_chars and std::to_chars of a double (vexsvg's number reading and
// its --outline numbers). Included before every
// source of the web build only (-include), so that the programs compile unchanged; with a library
// that has them, this adds nothing.
#pragma once
#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>

namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace std {
// The decimal forms that from_chars takes by default: an optional '-', digits with an optional
// point (or a point and digits), an optional exponent; then "inf", "infinity" and "nan" (with an
// optional parenthesised tail), in any case. No leading space, no '+', no hexadecimal: the
// longest such prefix is handed to strtod, which reads it alike in the "C" locale that the
// programs keep.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  const char* p = first;
  const auto digit = [&p, last] { return p < last && *p >= '0' && *p <= '9'; };
  const auto word = [&p, last](const char* w) {
    const char* q = p;
    for (; *w != '\0'; ++w, ++q)
      if (q == last || (*q | 0x20) != *w) return false;
    p = q;
    return true;
  };
  if (p < last && *p == '-') ++p;
  const char* const digits_start = p;
  bool digits = false;
  while (digit()) ++p, digits = true;
  if (p < last && *p == '.') {
    ++p;
    while (digit()) ++p, digits = true;
  }
  if (digits) {
    if (p < last && (*p == 'e' || *p == 'E')) {
      const char* const mark = p++;
      if (p < last && (*p == '+' || *p == '-')) ++p;
      if (!digit()) p = mark;
      while (digit()) ++p;
    }
  } else {
    p = digits_start;
    if (word("inf")) {
      word("inity");
    } else if (word("nan")) {
      if (p < last && *p == '(') {
        const char* q = p + 1;
        while (q < last && (*q == '_' || (*q >= '0' && *q <= '9') ||
                            ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z')))
          ++q;
        if (q < last && *q == ')') p = q + 1;
      }
    } else {
      return {first, errc::invalid_argument};
    }
  }
  const string text(first, p);
  errno = 0;
  const double parsed = strtod(text.c_str(), nullptr);
  if (errno == ERANGE) return {p, errc::result_out_of_range};
  value = parsed;
  return {p, errc{}};
}

// With a precision: the digits printf's "%.*f", "%.*e" or "%.*g" writes, which are to_chars's in
// the "C" locale.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  const char* const conversion = format == chars_format::fixed        ? "%.*f"
                                 : format == chars_format::scientific ? "%.*e"
                                                                      : "%.*g";
  const std::ptrdiff_t room = last - first;
  char text[400];
  const int length = std::snprintf(text, sizeof text, conversion, precision, value);
  if (length < 0 || length >= static_cast<int>(sizeof text) || length > room)
    return {last, errc::value_too_large};
  for (int i = 0; i < length; ++i) first[i] = text[i];
  return {first + length, errc{}};
}
}  // namespace std
#endif
