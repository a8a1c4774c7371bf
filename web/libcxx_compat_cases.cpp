// Every case of libcxx_compat_cases.h through the build's std::from_chars and std::to_chars of a
// double and its std::bit_cast, one line each: libstdc++'s in the desktop build, libcxx_compat.h's
// in the web build (run by node, on Emscripten's C library). The test of the web build's
// conversions compares the two outputs line by line.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "web/libcxx_compat_cases.h"

namespace {

// A double as its bits, or as "nan" with its sign (a NaN's payload is the C library's choice).
void print_value(double value) {
  if (std::isnan(value))
    std::printf("%snan", std::signbit(value) ? "-" : "");
  else
    std::printf("%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
}

// Names rather than numbers, which differ between the C libraries.
const char* format_name(std::chars_format format) {
  return format == std::chars_format::fixed        ? "fixed"
         : format == std::chars_format::scientific ? "scientific"
         : format == std::chars_format::general    ? "general"
                                                   : "other";
}
const char* error_name(std::errc error) {
  return error == std::errc{}                      ? "none"
         : error == std::errc::invalid_argument    ? "invalid_argument"
         : error == std::errc::result_out_of_range ? "result_out_of_range"
         : error == std::errc::value_too_large     ? "value_too_large"
                                                   : "other";
}

}  // namespace

int main() {
  using namespace libcxx_compat_cases;
  for (const char* input : inputs) {
    for (const std::chars_format format : read_formats) {
      double value = 42;
      const auto [end, error] = std::from_chars(input, input + std::strlen(input), value, format);
      std::printf("from_chars %s '%s': read %td, error %s, value ", format_name(format), input,
                  end - input, error_name(error));
      print_value(value);
      std::printf("\n");
    }
  }
  for (const double value : values) {
    for (const std::chars_format format : write_formats) {
      for (const int precision : precisions) {
        char text[500];
        const auto [end, error] = std::to_chars(text, text + sizeof text, value, format, precision);
        std::printf("to_chars ");
        print_value(value);
        std::printf(" %s precision %d: error %s, '%.*s'\n", format_name(format), precision,
                    error_name(error), static_cast<int>(end - text), text);
      }
    }
  }
  // Too little room: the end of the space and an error, nothing claimed written.
  char room[4];
  const auto [end, error] =
      std::to_chars(room, room + sizeof room, 12.5, std::chars_format::fixed, 2);
  std::printf("to_chars 12.5 in 4 characters: end at %td, error %s\n", end - room,
              error_name(error));
  // Bits to a double and back.
  for (const std::uint64_t bits : {0x0000000000000001ull, 0x8000000000000000ull,
                                   0x7fefffffffffffffull, 0x3fb999999999999aull}) {
    const double value = std::bit_cast<double>(bits);
    double copied;
    std::memcpy(&copied, &bits, sizeof copied);
    std::printf("bit_cast %016llx: %s the bytes copied, back ",
                static_cast<unsigned long long>(bits), value == copied ? "equals" : "differs from");
    print_value(value);
    std::printf("\n");
  }
}
