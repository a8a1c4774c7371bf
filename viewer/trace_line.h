// The walk's trace line, "%f, %f, %i, %f\n" of dx, dy, the flags byte and theta, formatted
// byte for byte as the C format gives it but without the formatting machinery of printf: each
// number is rounded exactly (to nearest, ties to even) from its binary value in integers.
#pragma once
#include <cstddef>

namespace vexview {

// Room for any trace line (doubles of any size included).
constexpr std::size_t trace_line_size = 1400;

// Writes the trace line and its terminator to `out` (trace_line_size bytes); returns its length.
std::size_t format_trace_line(char* out, double dx, double dy, int flags, double theta);

// One number as "%f" would write it; returns the length (out holds 330 bytes at least).
std::size_t format_fixed6(char* out, double value);

}  // namespace vexview
