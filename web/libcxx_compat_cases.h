// The inputs that libcxx_compat.h's conversions are tried on, in the desktop build against
// libstdc++'s (libcxx_compat_test.cpp) and in the web build against what the desktop writes of
// the same cases (libcxx_compat_cases.cpp): the number forms vexsvg reads and their edges, and
// values written at the precisions that show their rounding. Formats are those the programs use:
// not the hexadecimal one, which libcxx_compat does not read or write.
#pragma once
#include <charconv>
#include <cmath>
#include <limits>

namespace libcxx_compat_cases {

inline constexpr const char* inputs[] = {
    "0", "-0", "1.5", ".5", "5.", "-.5e3", "00012", "1e", "1e+", "1.e5", "1e-5x", "12,5", "1E2",
    "3.14159 ", "-0.000001", "25.4mm", "1e+2", "7e-2.5", "9007199254740993",
    "0.1000000000000000055511151231257827021181583404541015625", "123456789012345678901234567890",
    // out of range: too large, or too small for anything but zero
    "1e310", "-1e310", "1.7976931348623159e308", "1e-400", "-1e-400", "2.4703282292062327e-324",
    // the largest double, and subnormal values, which are values
    "1.7976931348623157e308", "1e-310", "-1e-320", "2.2250738585072011e-308",
    "4.9406564584124654e-324", "2.4703282292062328e-324",
    // words
    "inf", "-Infinity", "infinit", "INFx", "nan", "-nan(abc_1)", "nan(", "nan()", "NaN(1)",
    // not numbers here
    "+1", " 1", "-", ".", "e5", "", "0x10", "-x"};

inline constexpr std::chars_format read_formats[] = {
    std::chars_format::general, std::chars_format::fixed, std::chars_format::scientific};

inline constexpr double values[] = {0,
                                    -0.0,
                                    0.5,
                                    2.5,
                                    0.00005,
                                    0.00015,
                                    1.0 / 3,
                                    -123456.789,
                                    12.34565,
                                    -0.00004999,
                                    1e22,
                                    1e300,
                                    5e-324,
                                    -1e-5,
                                    std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    NAN,
                                    -NAN};

inline constexpr std::chars_format write_formats[] = {
    std::chars_format::fixed, std::chars_format::scientific, std::chars_format::general};

inline constexpr int precisions[] = {0, 1, 4, 17, 120};

}  // namespace libcxx_compat_cases
