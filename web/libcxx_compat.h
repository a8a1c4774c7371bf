// What the C++ library of Debian's Emscripten (libc++ 13) lacks of C++20 and the programs use:
// std::bit_cast, and std::from_chars and std::to_chars of a double (vexsvg's number reading and
// its --outline numbers), which must read and write what libstdc++'s do on the desktop. Included
// before every source of the web build only (-include), so that the programs compile unchanged;
// with a library that has them, this adds nothing to std. The conversions themselves are
// libcxx_compat::from_chars and to_chars in every build, so that their test compares them with
// the desktop library's.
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

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace libcxx_compat {
using std::chars_format, std::errc, std::from_chars_result, std::to_chars_result;

// The decimal forms that from_chars takes: an optional '-', digits with an optional point (or a
// point and digits), an exponent (optional in the general format, required in the scientific,
// none in the fixed); then "inf", "infinity" and "nan" (with an optional parenthesised tail), in
// any case. No leading space, no '+'. The longest such prefix without its sign is handed to
// strtod, which reads it alike in the "C" locale that the programs keep, and the sign is put on
// after, as from_chars does for "-nan" too. A value too large, or too small for anything but
// zero, is out of range and leaves `value` alone; a subnormal one is a value (C libraries differ
// in whether strtod calls that a range error). The hexadecimal format is not read: the programs
// do not use it.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  if (format == chars_format::hex) return {first, errc::invalid_argument};
  const char* p = first;
  const auto digit = [&p, last] { return p < last && *p >= '0' && *p <= '9'; };
  const auto word = [&p, last](const char* w) {
    const char* q = p;
    for (; *w != '\0'; ++w, ++q)
      if (q == last || (*q | 0x20) != *w) return false;
    p = q;
    return true;
  };
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  const char* const digits_start = p;
  bool digits = false;
  while (digit()) ++p, digits = true;
  if (p < last && *p == '.') {
    ++p;
    while (digit()) ++p, digits = true;
  }
  if (digits) {
    const char* const mark = p;
    if (format != chars_format::fixed && p < last && (*p == 'e' || *p == 'E')) {
      ++p;
      if (p < last && (*p == '+' || *p == '-')) ++p;
      if (!digit()) p = mark;
      while (digit()) ++p;
    }
    if (format == chars_format::scientific && p == mark) return {first, errc::invalid_argument};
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
  const std::string text(digits_start, p);
  errno = 0;
  const double parsed = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE && (parsed == 0 || parsed == HUGE_VAL)) return {p, errc::result_out_of_range};
  value = negative ? -parsed : parsed;
  return {p, errc{}};
}

// With a precision: the digits printf's "%.*f", "%.*e" or "%.*g" writes, which are to_chars's in
// the "C" locale. The hexadecimal format is not written: the programs do not use it.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  if (format == chars_format::hex) return {last, errc::value_too_large};
  const char* const conversion = format == chars_format::fixed        ? "%.*f"
                                 : format == chars_format::scientific ? "%.*e"
                                                                      : "%.*g";
  // Most numbers fit the first try; a long one is written again into the room it needs.
  std::string text(64, '\0');
  int length = std::snprintf(text.data(), text.size(), conversion, precision, value);
  if (length >= 0 && static_cast<std::size_t>(length) >= text.size()) {
    text.resize(static_cast<std::size_t>(length) + 1);
    length = std::snprintf(text.data(), text.size(), conversion, precision, value);
  }
  if (length < 0 || length > last - first) return {last, errc::value_too_large};
  for (int i = 0; i < length; ++i) first[i] = text[static_cast<std::size_t>(i)];
  return {first + length, errc{}};
}
}  // namespace libcxx_compat

#if !defined(__cpp_lib_to_chars)
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  return libcxx_compat::from_chars(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  return libcxx_compat::to_chars(first, last, value, format, precision);
}
}  // namespace std
#endif
