// The portable functions against the C library's on a sweep of arguments (within a few units in
// the last place), and their values where C fixes them exactly.
#include "svg/portable_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

namespace portable = vexsvg::portable;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double pi = 0x1.921fb54442d18p+1;

// How many doubles lie between a and b (of the same sign).
std::int64_t units_apart(double a, double b) {
  std::int64_t i, j;
  std::memcpy(&i, &a, sizeof a);
  std::memcpy(&j, &b, sizeof b);
  return i > j ? i - j : j - i;
}

TEST(PortableMath, KeepsCloseToTheCLibrary) {
  std::uint64_t state = 1;
  const auto uniform = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state >> 11) * 0x1p-53;
  };
  struct Worst {
    const char* name;
    std::int64_t allowed, seen = 0;
  } worst[] = {{"sin", 1}, {"cos", 1}, {"tan", 2}, {"atan2", 3}, {"hypot", 1}};
  for (int i = 0; i < 200000; ++i) {
    // Angles of a few turns, and vectors of every size from 1e-3 to 1e3 and far beyond.
    const double x = (uniform() - 0.5) * 30,
                 y = (uniform() - 0.5) * std::pow(10, uniform() * 6 - 3);
    const double big = std::ldexp(x, 1000), tiny = std::ldexp(y, -1060);
    const std::int64_t apart[] = {
        units_apart(portable::sin(x), std::sin(x)), units_apart(portable::cos(x), std::cos(x)),
        units_apart(portable::tan(x), std::tan(x)),
        units_apart(portable::atan2(y, x), std::atan2(y, x)),
        std::max(units_apart(portable::hypot(x, y), std::hypot(x, y)),
                 std::max(units_apart(portable::hypot(big, y), std::hypot(big, y)),
                          units_apart(portable::hypot(tiny, tiny), std::hypot(tiny, tiny))))};
    for (int f = 0; f < 5; ++f) worst[f].seen = std::max(worst[f].seen, apart[f]);
  }
  for (const Worst& w : worst) EXPECT_LE(w.seen, w.allowed) << w.name;
}

TEST(PortableMath, ExactValues) {
  struct Case {
    double got, want;
  } cases[] = {
      {portable::sin(0), 0},
      {portable::cos(0), 1},
      {portable::tan(0), 0},
      {portable::hypot(3, 4), 5},
      {portable::hypot(-0x1p1000, 0), 0x1p1000},
      {portable::hypot(0x1p-1074, 0x1p-1074), 0x1p-1074},  // rounded from 1.41 of the least
      {portable::hypot(inf, NAN), inf},
      {portable::hypot(NAN, -inf), inf},
      // The unit vector of a half ellipse's arc: sqrt(1 + 2.96e-16) rounds up, which C libraries
      // that are not rounded exactly miss.
      {portable::hypot(0x1.c9f25c5bfeddcp-2, 0x1.c9f25c5bfeddap-1), 0x1.0000000000001p+0},
      {portable::atan2(0, 1), 0},
      {portable::atan2(0, -1), pi},
      {portable::atan2(0, -0.0), pi},
      {portable::atan2(-0.0, -1), -pi},
      {portable::atan2(1, 0), pi / 2},
      {portable::atan2(-1, -0.0), -pi / 2},
      {portable::atan2(1, 1), pi / 4},
      {portable::atan2(inf, -inf), 3 * pi / 4},
      {portable::atan2(-inf, inf), -pi / 4},
      {portable::atan2(2, -inf), pi},
      {portable::atan2(-2, inf), -0.0},
      {portable::atan2(inf, 5), pi / 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(std::signbit(c.got), std::signbit(c.want)) << c.want;
  }
  EXPECT_TRUE(std::signbit(portable::sin(-0.0)));
  EXPECT_TRUE(std::signbit(portable::tan(-0.0)));
  EXPECT_TRUE(std::signbit(portable::atan2(-0.0, 1)));
  for (double nan : {portable::sin(inf), portable::cos(-inf), portable::tan(NAN),
                     portable::atan2(NAN, 1), portable::hypot(NAN, 1)})
    EXPECT_TRUE(std::isnan(nan));
}

// Far beyond the turns of a drawing the reduction is coarser, but the values stay sines.
TEST(PortableMath, LargeArguments) {
  for (double x : {1e6, -3e7, 1e15, 1e300}) {
    const double s = portable::sin(x), c = portable::cos(x);
    EXPECT_NEAR(s * s + c * c, 1, 1e-15) << x;
  }
}

}  // namespace
