// The trigonometry and the lengths of the conversion, computed from IEEE 754's basic operations
// only (+, -, *, / and sqrt, which the standard rounds exactly, and exact steps such as
// rounding to a whole number), so that every build of vexsvg gets the same bits from the same
// drawing: the C libraries' sin, cos, tan, atan2 and hypot are not rounded exactly, and glibc's
// (the desktop) and musl's (Emscripten's, under the browser page) differ in their last bits on
// several percent of arguments, which is enough to move a fitted point or a split of an arc.
// Each is within about one unit in the last place of the true value.
#pragma once

namespace vexsvg::portable {

double sin(double radians);
double cos(double radians);
double tan(double radians);
// The angle of (x, y) from the positive x axis, in [-pi, pi], with C's atan2 rules for zeros,
// infinities and not-a-number.
double atan2(double y, double x);
// sqrt(x * x + y * y) without overflow or underflow on the way, rounded to nearest.
double hypot(double x, double y);

}  // namespace vexsvg::portable
