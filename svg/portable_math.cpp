// sin, cos, tan, atan2 and hypot from IEEE 754's basic operations (see portable_math.h). The
// constants are hexadecimal, so that no compiler rounds them differently; the series are Taylor's,
// taken far enough that their remainder lies below half a unit in the last place.
#include "svg/portable_math.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace vexsvg::portable {

namespace {

// pi/2 in three parts: the first two of 33 significant bits, so that a whole multiple k of them
// with |k| < 2^20 is exact.
constexpr double half_pi_1 = 0x1.921fb544p+0, half_pi_2 = 0x1.0b4611a6p-34,
                 half_pi_3 = 0x1.3198a2e037073p-69;
constexpr double two_over_pi = 0x1.45f306dc9c883p-1;
// pi/4, pi/2 and pi as the nearest double and the rest.
constexpr double quarter_pi = 0x1.921fb54442d18p-1, quarter_pi_rest = 0x1.1a62633145c07p-55;
constexpr double half_pi = 0x1.921fb54442d18p+0, half_pi_rest = 0x1.1a62633145c07p-54;
constexpr double pi = 0x1.921fb54442d18p+1, pi_rest = 0x1.1a62633145c07p-53;
constexpr double tan_eighth_pi = 0x1.a827999fcef32p-2;

// (-1)^k / (2k + 1)!, k = 1..8, and (-1)^k / (2k)!, k = 2..9.
constexpr std::array<double, 8> sine_terms = {
    -0x1.5555555555555p-3,  0x1.1111111111111p-7,  -0x1.a01a01a01a01ap-13, 0x1.71de3a556c734p-19,
    -0x1.ae64567f544e4p-26, 0x1.6124613a86d09p-33, -0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49};
constexpr std::array<double, 8> cosine_terms = {
    0x1.5555555555555p-5,  -0x1.6c16c16c16c17p-10, 0x1.a01a01a01a01ap-16, -0x1.27e4fb7789f5cp-22,
    0x1.1eed8eff8d898p-29, -0x1.93974a8c07c9dp-37, 0x1.ae7f3e733b81fp-45, -0x1.6827863b97d97p-53};

// (-1)^k / (2k + 1), k = 1..22: the arctangent's series, whose terms for |u| <= tan(pi/8) fall
// below 2^-56 of u by the last.
constexpr std::array<double, 22> arctangent_terms = [] {
  std::array<double, 22> terms{};
  for (int k = 1; k <= 22; ++k) terms[k - 1] = (k % 2 == 0 ? 1.0 : -1.0) / (2 * k + 1);
  return terms;
}();

// sum of terms[i] * z^i, by Horner's rule.
template <std::size_t n>
double series(const std::array<double, n>& terms, double z) {
  double sum = terms[n - 1];
  for (std::size_t i = n - 1; i-- > 0;) sum = sum * z + terms[i];
  return sum;
}

// x = quarter turns * pi/2 + r + rest, |r| <= pi/4 (about), rest below half a unit of r.
// Beyond a million radians, x is first reduced by the double nearest 2 pi: not exact, but the
// same everywhere.
struct Reduced {
  double r, rest;
  int quarter_turns;  // modulo 4
};

Reduced reduced(double x) {
  if (std::fabs(x) <= quarter_pi) return {x, 0, 0};
  if (std::fabs(x) >= 0x1p20) x = std::fmod(x, 2 * pi);
  const double k = std::round(x * two_over_pi);
  const double near = x - k * half_pi_1;  // exact: k * half_pi_1 is, and lies close to x
  const double tail = k * half_pi_2 + k * half_pi_3;
  const double r = near - tail;
  return {r, (near - r) - tail, static_cast<int>(static_cast<std::int64_t>(k) & 3)};
}

// sin and cos of r + rest for |r| <= pi/4 (and a little beyond).
double sine_near_zero(const Reduced& x) {
  const double r = x.r, z = r * r;
  return r + (r * z * series(sine_terms, z) + x.rest * (1 - 0.5 * z));
}

double cosine_near_zero(const Reduced& x) {
  const double r = x.r, z = r * r, half = 0.5 * z, rounded = 1 - half;
  // 1 - z/2 keeps the part of z/2 that its rounding lost.
  return rounded + (((1 - rounded) - half) + (z * z * series(cosine_terms, z) - r * x.rest));
}

// atan(t) for 0 <= t <= 1.
double arctangent_of_unit(double t) {
  if (t <= tan_eighth_pi) return t + t * (t * t) * series(arctangent_terms, t * t);
  // atan(t) = pi/4 + atan((t - 1) / (t + 1)), whose argument lies within tan(pi/8) of zero.
  const double u = (t - 1) / (t + 1);
  return quarter_pi + (quarter_pi_rest + (u + u * (u * u) * series(arctangent_terms, u * u)));
}

// a * a as a sum of two doubles, exactly (Dekker's product with Veltkamp's split).
std::pair<double, double> exact_square(double a) {
  const double split = 0x1.0000002p+27 * a;  // 2^27 + 1
  const double high = split - (split - a), low = a - high;
  const double square = a * a;
  return {square, ((high * high - square) + 2 * high * low) + low * low};
}

// a + b as a sum of two doubles, exactly (Knuth's sum).
std::pair<double, double> exact_sum(double a, double b) {
  const double sum = a + b, b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// The sine of the reduced angle turned on by `quarters` more quarter turns: sin(x) for 0,
// cos(x) = sin(x + pi/2) for 1.
double sine_turned(const Reduced& x, int quarters) {
  switch ((x.quarter_turns + quarters) & 3) {
    case 0:
      return sine_near_zero(x);
    case 1:
      return cosine_near_zero(x);
    case 2:
      return -sine_near_zero(x);
    default:
      return -cosine_near_zero(x);
  }
}

}  // namespace

double sin(double radians) {
  if (radians == 0) return radians;  // -0 too
  if (!std::isfinite(radians)) return radians - radians;
  return sine_turned(reduced(radians), 0);
}

double cos(double radians) {
  if (!std::isfinite(radians)) return radians - radians;
  return sine_turned(reduced(radians), 1);
}

double tan(double radians) {
  if (radians == 0) return radians;
  if (!std::isfinite(radians)) return radians - radians;
  const Reduced x = reduced(radians);
  const double s = sine_near_zero(x), c = cosine_near_zero(x);
  return x.quarter_turns % 2 == 0 ? s / c : -c / s;
}

double atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::fabs(x), ay = std::fabs(y);
  double angle;  // of (|x| or -|x|, |y|)
  if (ay == 0) {
    angle = std::signbit(x) ? pi : 0;
  } else if (std::isinf(ax) && std::isinf(ay)) {
    angle = std::signbit(x) ? 3 * quarter_pi : quarter_pi;
  } else if (ax == 0 || std::isinf(ay)) {
    angle = half_pi;
  } else if (std::isinf(ax)) {
    angle = std::signbit(x) ? pi : 0;
  } else {
    angle = ay <= ax ? arctangent_of_unit(ay / ax)
                     : half_pi - (arctangent_of_unit(ax / ay) - half_pi_rest);
    if (std::signbit(x)) angle = pi - (angle - pi_rest);
  }
  return std::copysign(angle, y);
}

double hypot(double x, double y) {
  if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<double>::infinity();
  if (std::isnan(x) || std::isnan(y)) return x + y;
  double big = std::fabs(x), small = std::fabs(y);
  if (big < small) std::swap(big, small);
  if (small == 0) return big;
  // Powers of two scale exactly; the squares then neither overflow nor lose their precision.
  double scale = 1;
  if (big > 0x1p500) {
    big *= 0x1p-600, small *= 0x1p-600, scale = 0x1p600;
  } else if (big < 0x1p-500) {
    big *= 0x1p600, small *= 0x1p600, scale = 0x1p-600;
  }
  const auto [big_square, big_rest] = exact_square(big);
  const auto [small_square, small_rest] = exact_square(small);
  const auto [sum, sum_rest] = exact_sum(big_square, small_square);
  const double rest = sum_rest + big_rest + small_rest;
  // The square root of the double nearest the sum, corrected by one Newton step on the
  // remainder of the whole sum.
  const double root = std::sqrt(sum);
  const auto [root_square, root_rest] = exact_square(root);
  return (root + ((sum - root_square) - root_rest + rest) / (2 * root)) * scale;
}

}  // namespace vexsvg::portable
