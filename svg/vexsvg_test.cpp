// vexsvg as a process on small hand-written SVG files: each element, transform, path command and
// viewport gives the expected points; colours, styles and references; long vectors split,
// simplification, warnings inside good SVG, and bad input refused with no output written. The
// same cases run against the web build's vexsvg too (VEX_VEXSVG).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "g80/bank.h"
#include "g80/bank_text.h"
#include "tests/support/tool_test.h"

namespace {

struct Pt {
  int x, y, colour;
  friend bool operator==(const Pt&, const Pt&) = default;
};

std::ostream& operator<<(std::ostream& out, const Pt& p) {
  return out << "(" << p.x << "," << p.y << "," << p.colour << ")";
}

// The vexsvg under test: the build's, or the program that VEX_VEXSVG names (the web build's vexsvg
// run by node, when the page's conversion is tested against these cases).
const char* vexsvg() {
  const char* other = std::getenv("VEX_VEXSVG");
  return other != nullptr ? other : VEXSVG;
}

// A point at (x, y) from the start point (224, 232), as --scale 1 places user space.
Pt at(int x, int y, int colour) { return {224 + x, 232 + y, colour}; }
const Pt start{224, 232, 0};

std::string document(const std::string& body, const std::string& root_attributes = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"" +
         (root_attributes.empty() ? "" : " " + root_attributes) + ">\n" + body + "\n</svg>\n";
}

class VexsvgTest : public ToolTest {
 protected:
  struct Converted {
    ToolResult result;
    g80::Bank bank;
    bool written = false;
  };

  Converted convert(const std::string& svg, std::vector<std::string> arguments = {"--scale", "1"}) {
    fixture("in.svg", as_bytes(svg));
    std::filesystem::remove(folder / "out.g80");
    arguments.push_back("in.svg");
    arguments.push_back("out.g80");
    Converted c{run(vexsvg(), arguments), g80::Bank{}, false};
    const std::string text = read_text(folder / "out.g80");
    c.written = std::filesystem::exists(folder / "out.g80");
    if (c.written) {
      c.bank = g80::Bank::fresh();
      EXPECT_EQ(g80::read_bank(as_bytes(text), c.bank), g80::BankRead::loaded);
    }
    return c;
  }

  std::vector<std::string> folder_names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    return names;
  }

  static std::vector<Pt> points(const g80::Bank& bank, int shape) {
    std::vector<Pt> out;
    for (int k = 0; k < bank.counts[shape]; ++k)
      out.push_back({bank.points[shape][k][0], bank.points[shape][k][1], bank.points[shape][k][2]});
    return out;
  }
};

struct ExactCase {
  const char* what;
  std::string body;
  std::string root_attributes;
  std::vector<Pt> expected;
  std::vector<std::string> arguments{"--scale", "1"};
};

TEST_F(VexsvgTest, ElementsTransformsAndViewportsGiveTheirPoints) {
  const std::string white = " stroke=\"#ffffff\" fill=\"none\"";
  const ExactCase cases[] = {
      {"line",
       "<line x1='10' y1='20' x2='30' y2='-5'" + white + "/>",
       "",
       {start, at(10, 20, 0), at(30, -5, 15)}},
      {"polyline starting at the pen",
       "<polyline points='0,0 10,0 10,10'" + white + "/>",
       "",
       {start, at(10, 0, 15), at(10, 10, 15)}},
      {"polygon, closed",
       "<polygon points='0 0 10 0 10 10' stroke='#aa0000'/>",
       "",
       {start, at(10, 0, 4), at(10, 10, 4), at(0, 0, 4)}},
      {"rect",
       "<rect x='5' y='5' width='10' height='20' stroke='#0000aa' fill='none'/>",
       "",
       {start, at(5, 5, 0), at(15, 5, 1), at(15, 25, 1), at(5, 25, 1), at(5, 5, 1)}},
      {"path M L H V Z",
       "<path d='M 1 2 L 11 2 H 21 V 12 Z'" + white + "/>",
       "",
       {start, at(1, 2, 0), at(11, 2, 15), at(21, 2, 15), at(21, 12, 15), at(1, 2, 15)}},
      {"path m l h v z",
       "<path d='m 1 2 l 10 0 h 10 v 10 z'" + white + "/>",
       "",
       {start, at(1, 2, 0), at(11, 2, 15), at(21, 2, 15), at(21, 12, 15), at(1, 2, 15)}},
      {"implicit lines after M, subpaths as moves",
       "<path d='M 0 0 10 0 M 20 20 l 5 5 m 5 0 l 0 5'" + white + "/>",
       "",
       {start, at(10, 0, 15), at(20, 20, 0), at(25, 25, 15), at(30, 25, 0), at(30, 30, 15)}},
      {"a line after z starts from the subpath's start",
       "<path d='M10,10h10v10z l0-10'" + white + "/>",
       "",
       {start, at(10, 10, 0), at(20, 10, 15), at(20, 20, 15), at(10, 10, 15), at(10, 0, 15)}},
      {"translate",
       "<g transform='translate(10,20)'><line x2='5'" + white + "/></g>",
       "",
       {start, at(10, 20, 0), at(15, 20, 15)}},
      {"scale",
       "<line transform='scale(2 3)' x1='1' y1='1' x2='4' y2='2'" + white + "/>",
       "",
       {start, at(2, 3, 0), at(8, 6, 15)}},
      {"rotate",
       "<line transform='rotate(90)' x1='10' x2='20'" + white + "/>",
       "",
       {start, at(0, 10, 0), at(0, 20, 15)}},
      {"rotate about a point",
       "<line transform='rotate(90 10 0)' x1='20' x2='30'" + white + "/>",
       "",
       {start, at(10, 10, 0), at(10, 20, 15)}},
      {"skewX",
       "<line transform='skewX(45)' x1='0' y1='10' x2='10' y2='10'" + white + "/>",
       "",
       {start, at(10, 10, 0), at(20, 10, 15)}},
      {"skewY",
       "<line transform='skewY(45)' x1='10' x2='10' y2='10'" + white + "/>",
       "",
       {start, at(10, 10, 0), at(10, 20, 15)}},
      {"matrix",
       "<line transform='matrix(0 1 -1 0 5 6)' x1='10' x2='10' y2='5'" + white + "/>",
       "",
       {start, at(5, 16, 0), at(0, 16, 15)}},
      {"nested groups compose",
       "<g transform='translate(10 0)'><g transform='scale(2)'><line x1='1' y1='1' x2='2' y2='1'" +
           white + "/></g></g>",
       "",
       {start, at(12, 2, 0), at(14, 2, 15)}},
      {"a transform list applies right to left",
       "<line transform='translate(10 0) scale(2)' x1='1' y1='1' x2='2' y2='1'" + white + "/>",
       "",
       {start, at(12, 2, 0), at(14, 2, 15)}},
      {"nested svg, xMidYMid meet",
       "<svg x='10' y='10' width='100' height='50' viewBox='0 0 10 10'><line x2='10' y2='10'" +
           white + "/></svg>",
       "",
       {start, at(35, 10, 0), at(85, 60, 15)}},
      {"nested svg, none",
       "<svg x='10' y='10' width='100' height='50' viewBox='0 0 10 10' "
       "preserveAspectRatio='none'><line x2='10' y2='10'" +
           white + "/></svg>",
       "",
       {start, at(10, 10, 0), at(110, 60, 15)}},
      {"nested svg, xMinYMin slice",
       "<svg x='10' y='10' width='100' height='50' viewBox='0 0 10 10' "
       "preserveAspectRatio='xMinYMin slice'><line x2='10' y2='10'" +
           white + "/></svg>",
       "",
       {start, at(10, 10, 0), at(110, 110, 15)}},
      {"nested svg, xMaxYMax meet",
       "<svg x='10' y='10' width='100' height='50' viewBox='0 0 10 10' "
       "preserveAspectRatio='xMaxYMax'><line x2='10' y2='10'" +
           white + "/></svg>",
       "",
       {start, at(60, 10, 0), at(110, 60, 15)}},
      {"nested svg without a view box moves its origin",
       "<svg x='7' y='8' width='10' height='10'><line x2='3'" + white + "/></svg>",
       "",
       {start, at(7, 8, 0), at(10, 8, 15)}},
      {"the root's view box units times the scale",
       "<line x2='10' y2='5'" + white + "/>",
       "viewBox='-50 -50 100 100' width='400'",
       {start, at(20, 10, 15)},
       {"--scale", "2"}},
      {"percentages of the view box",
       "<line x1='10%' y1='50%' x2='50%' y2='50%'" + white + "/>",
       "viewBox='0 0 200 100'",
       {start, at(20, 50, 0), at(100, 50, 15)}},
      {"units",
       "<line x1='1in' x2='1in' y2='12pt'" + white + "/>",
       "",
       {start, at(96, 0, 0), at(96, 16, 15)}},
      {"use of a defs element, styled by the use",
       "<defs><path id='p' d='M0 0 L10 0'/></defs><use href='#p' x='5' y='6' stroke='#ffffff'/>",
       "",
       {start, at(5, 6, 0), at(15, 6, 15)}},
      {"use of a symbol with its view box",
       "<symbol id='s' viewBox='0 0 10 10'><line x2='10' y2='10'" + white +
           "/></symbol><use xlink:href='#s' x='10' y='20' width='20' height='20'/>",
       "",
       {start, at(10, 20, 0), at(30, 40, 15)}},
      {"fit: the box around the start point",
       "<line x2='100' y2='50'" + white + "/>",
       "",
       {start, {1, 121, 0}, {224, 233, 15}, {447, 344, 15}},
       {}},
      {"long lines split in equal pieces",
       "<line x2='300'" + white + "/>",
       "",
       {start, at(150, 0, 15), at(300, 0, 15)}},
      {"long moves split too",
       "<line x1='300' x2='310'" + white + "/>",
       "",
       {start, at(150, 0, 0), at(300, 0, 0), at(310, 0, 15)}},
      {"hidden and undisplayed elements are skipped",
       "<line x2='5' display='none'" + white + "/><g visibility='hidden'><line x2='6'" + white +
           "/><line x1='1' x2='7' visibility='visible'" + white +
           "/></g><g style='display:none'><line x2='8'" + white + "/></g>",
       "",
       {start, at(1, 0, 0), at(7, 0, 15)}},
      {"no stroke and no fill draws nothing",
       "<line x2='5' stroke='none'/><rect width='4' height='4' fill='none'/><line x1='2' x2='3'" +
           white + "/>",
       "",
       {start, at(2, 0, 0), at(3, 0, 15)}},
  };
  for (const ExactCase& c : cases) {
    const Converted converted = convert(document(c.body, c.root_attributes), c.arguments);
    ASSERT_EQ(converted.result.status, 0) << c.what << ": " << converted.result.err;
    EXPECT_EQ(converted.result.err, "") << c.what;
    EXPECT_EQ(points(converted.bank, 0), c.expected) << c.what;
    EXPECT_EQ(converted.bank.counts[1], 1) << c.what;  // the others stay fresh
  }
}

// The colour of each element: the editor colour nearest its stroke, or its fill without one.
TEST_F(VexsvgTest, ColoursComeFromStrokeFillAndTheCascade) {
  const char* line = "x2='10'";
  const struct {
    std::string body;
    int colour;
  } cases[] = {
      {"<line " + std::string(line) + " stroke='#ffffff'/>", 15},
      {"<line " + std::string(line) + " stroke='black'/>", 8},  // colour 0 would be a move
      {"<line " + std::string(line) + " stroke='red'/>", 4},
      {"<line " + std::string(line) + " stroke='rgb(85, 255, 85)'/>", 10},
      {"<line " + std::string(line) + " stroke='rgb(100%,100%,33%)'/>", 14},
      {"<line " + std::string(line) + " stroke='#5FF'/>", 11},
      {"<polyline points='0 0 10 0' fill='#ff55ff'/>", 13},
      {"<polyline points='0 0 10 0' fill='#ff55ff' stroke='#55ffff'/>", 11},
      {"<line " + std::string(line) + " stroke='#ffffff' style='fill:red; stroke: #00aa00'/>", 2},
      {"<g stroke='#00aaaa'><line " + std::string(line) + "/></g>", 3},
      {"<g color='#aa00aa'><line " + std::string(line) + " stroke='currentColor'/></g>", 5},
      {"<style>line { stroke: #aa5500 }</style><line " + std::string(line) + "/>", 6},
      {"<style>.k { stroke: #aaaaaa } line { stroke: #aa5500 }</style><line class='a k' " +
           std::string(line) + "/>",
       7},
      {"<style>#i { stroke: #555555 } .k { stroke: #aaaaaa }</style><line id='i' class='k' " +
           std::string(line) + "/>",
       8},
      {"<style>.k { stroke: #5555ff }</style><line class='k' stroke='#ffffff' " +
           std::string(line) + "/>",
       9},
      {"<style>#i { stroke: #555555 }</style><line id='i' style='stroke:#ff5555' " +
           std::string(line) + "/>",
       12},
      {"<style>line.k, rect { stroke: #ffff55 }</style><line class='k' " + std::string(line) + "/>",
       14},
      {"<defs><linearGradient id='g'><stop offset='0' stop-color='#55ff55'/></linearGradient>"
       "</defs><polyline points='0 0 10 0' fill='url(#g)'/>",
       10},
      {"<polyline points='0 0 10 0' stroke='url(#nothing) #0000aa'/>", 1},
  };
  for (const auto& c : cases) {
    const Converted converted = convert(document(c.body));
    ASSERT_EQ(converted.result.status, 0) << c.body << ": " << converted.result.err;
    EXPECT_EQ(converted.result.err, "") << c.body;
    EXPECT_EQ(points(converted.bank, 0), (std::vector<Pt>{start, at(10, 0, c.colour)})) << c.body;
  }
}

// Curves are flattened within the tolerance: every point lies near the true curve, and the
// curve near the polyline, the rounding to whole pixels included.
TEST_F(VexsvgTest, CurvesAndArcsLieOnTheirCurves) {
  using Curve = std::function<std::pair<double, double>(double)>;
  const auto cubic = [](double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                        double y3) {
    return [=](double t) {
      const double u = 1 - t;
      return std::pair{u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
                       u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3};
    };
  };
  const auto quadratic = [](double x0, double y0, double x1, double y1, double x2, double y2) {
    return [=](double t) {
      const double u = 1 - t;
      return std::pair{u * u * x0 + 2 * u * t * x1 + t * t * x2,
                       u * u * y0 + 2 * u * t * y1 + t * t * y2};
    };
  };
  const auto two = [](Curve a, Curve b) {
    return [=](double t) { return t < 0.5 ? a(2 * t) : b(2 * t - 1); };
  };
  const auto ellipse = [](double cx, double cy, double rx, double ry, double from, double to) {
    return [=](double t) {
      const double angle = from + (to - from) * t;
      return std::pair{cx + rx * std::cos(angle), cy + ry * std::sin(angle)};
    };
  };
  const double pi = 3.14159265358979;
  const struct {
    std::string body;
    Curve curve;
  } cases[] = {
      {"<path d='M 0 0 C 0 40 40 40 40 0'/>", cubic(0, 0, 0, 40, 40, 40, 40, 0)},
      {"<path d='m 0 0 c 0 40 40 40 40 0'/>", cubic(0, 0, 0, 40, 40, 40, 40, 0)},
      {"<path d='M0 0C0 20 20 20 20 0S40-20 40 0'/>",
       two(cubic(0, 0, 0, 20, 20, 20, 20, 0), cubic(20, 0, 20, -20, 40, -20, 40, 0))},
      {"<path d='M0 0c0 20 20 20 20 0s20-20 20 0'/>",
       two(cubic(0, 0, 0, 20, 20, 20, 20, 0), cubic(20, 0, 20, -20, 40, -20, 40, 0))},
      {"<path d='M 0 0 Q 20 40 40 0'/>", quadratic(0, 0, 20, 40, 40, 0)},
      {"<path d='M 0 0 q 20 40 40 0'/>", quadratic(0, 0, 20, 40, 40, 0)},
      {"<path d='M 0 0 Q 10 20 20 0 T 40 0'/>",
       two(quadratic(0, 0, 10, 20, 20, 0), quadratic(20, 0, 30, -20, 40, 0))},
      {"<path d='M 0 0 q 10 20 20 0 t 20 0'/>",
       two(quadratic(0, 0, 10, 20, 20, 0), quadratic(20, 0, 30, -20, 40, 0))},
      {"<path d='M 0 0 A 20 20 0 0 1 40 0'/>", ellipse(20, 0, 20, 20, pi, 2 * pi)},
      {"<path d='M 0 0 a 20 20 0 0 0 40 0'/>", ellipse(20, 0, 20, 20, pi, 0)},
      {"<path d='M 0 0 A 30 10 0 1 1 0 0.001'/>", ellipse(30, 0, 30, 10, pi, 3 * pi)},
      {"<path d='M 0 0 A 5 5 0 0 1 40 0'/>", ellipse(20, 0, 20, 20, pi, 2 * pi)},  // radii grown
      {"<path d='M 0 0 A 20 40 90 0 1 0 80'/>", ellipse(0, 40, 80, 40, -pi / 2, pi / 2)},
      {"<circle cx='20' cy='0' r='20'/>", ellipse(20, 0, 20, 20, 0, 2 * pi)},
      {"<ellipse cx='20' cy='0' rx='30' ry='10'/>", ellipse(20, 0, 30, 10, 0, 2 * pi)},
  };
  for (const auto& c : cases) {
    const std::string body =
        c.body.substr(0, c.body.size() - 2) + " stroke='#ffffff' fill='none'/>";
    const Converted converted = convert(document(body, "viewBox='0 0 10 10'"), {"--scale", "2"});
    ASSERT_EQ(converted.result.status, 0) << c.body << ": " << converted.result.err;
    EXPECT_EQ(converted.result.out.find("simplified"), std::string::npos) << c.body;
    // The curve from the last move on (or from the start point, where it begins).
    std::vector<Pt> drawn = points(converted.bank, 0);
    std::size_t last_move = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if (drawn[i].colour == 0) last_move = i;
    drawn.erase(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(last_move));
    ASSERT_GE(drawn.size(), 5u) << c.body;
    const auto screen = [&](double t) {
      const auto [x, y] = c.curve(t);
      return std::pair{224 + 2 * x, 232 + 2 * y};
    };
    const auto near_polyline = [&](double x, double y) {
      double best = 1e9;
      for (std::size_t i = 1; i < drawn.size(); ++i) {
        const double ax = drawn[i - 1].x, ay = drawn[i - 1].y, bx = drawn[i].x, by = drawn[i].y;
        const double l2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        double t = l2 > 0 ? ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / l2 : 0;
        t = std::fmin(1, std::fmax(0, t));
        best = std::fmin(best, std::hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)));
      }
      return best;
    };
    double worst_curve = 0, worst_point = 0;
    for (int i = 0; i <= 2000; ++i) {
      const auto [x, y] = screen(i / 2000.0);
      worst_curve = std::fmax(worst_curve, near_polyline(x, y));
    }
    for (const Pt& p : drawn) {
      double best = 1e9;
      for (int i = 0; i <= 4000; ++i) {
        const auto [x, y] = screen(i / 4000.0);
        best = std::fmin(best, std::hypot(p.x - x, p.y - y));
      }
      worst_point = std::fmax(worst_point, best);
    }
    // Half a pixel from the flattening, at most 0.71 from the rounding.
    EXPECT_LT(worst_curve, 1.25) << c.body;
    EXPECT_LT(worst_point, 1.25) << c.body;
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].colour, 15) << c.body;
  }
}

TEST_F(VexsvgTest, InternalEntitiesExpand) {
  const Converted converted = convert(
      "<?xml version='1.0'?>\n<!DOCTYPE svg [\n<!ENTITY end \"20\">\n<!ENTITY ink "
      "'stroke=\"#ffffff\"'>\n]>\n" +
      document("<line x2='&end;' stroke='&#x23;ffffff'/>"));
  ASSERT_EQ(converted.result.status, 0) << converted.result.err;
  EXPECT_EQ(points(converted.bank, 0), (std::vector<Pt>{start, at(20, 0, 15)}));
}

// Errors inside good SVG: drawn as SVG's rules say, each with a warning naming the file, the
// line and, in path data, the offset.
TEST_F(VexsvgTest, ErrorsInsideGoodSvgWarnAndDrawWhatBrowsersDraw) {
  const std::string white = " stroke='#ffffff' fill='none'";
  const struct {
    std::string body;
    std::vector<Pt> expected;
    std::string warning;
  } cases[] = {
      {"<path d='M 0 0 L 10 0 L 20'" + white + "/>",
       {start, at(10, 0, 15)},
       "in.svg:2: <path> d, offset 15: an incomplete command"},
      {"<path d='M 0 0 L 10 0 x 5'" + white + "/>",
       {start, at(10, 0, 15)},
       "in.svg:2: <path> d, offset 13: not a number"},
      {"<path d='L 5 5 M 0 0 L 10 0'" + white + "/>\n<line x2='3'" + white + "/>",
       {start, at(3, 0, 15)},
       "in.svg:2: <path> d, offset 0: path data must begin with a move"},
      {"<polyline points='0 0 10 0 10'" + white + "/>",
       {start, at(10, 0, 15)},
       "in.svg:2: <polyline> points: an odd number of coordinates; the last one is dropped"},
      {"<polygon points='0 0 10 0 x 10 10'" + white + "/>\n<line x2='4'" + white + "/>",
       {start, at(4, 0, 15)},
       "in.svg:2: <polygon> points, offset 9: not a number; the element is not drawn"},
      {"<rect width='abc' height='5'" + white + "/>\n<line x2='4'" + white + "/>",
       {start, at(4, 0, 15)},
       "in.svg:2: <rect> width='abc' is not a length"},
      {"<g stroke='#0000aa'>\n<line x2='4' stroke='#ggg'/></g>",
       {start, at(4, 0, 1)},
       "in.svg:3: <line> stroke='#ggg' is not a valid value"},
      {"<g stroke='#0000aa'>\n<line x2='4' stroke='#ffffff00ff'/></g>",
       {start, at(4, 0, 1)},
       "in.svg:3: <line> stroke='#ffffff00ff' is not a valid value"},
      {"<line x2='4' transform='spin(3)'" + white + "/>",
       {start, at(4, 0, 15)},
       "in.svg:2: <line> transform='spin(3)' is not a transform list; it is ignored"},
      {"<text x='3'>hello</text><image href='a.png'/>\n<line x2='4'" + white + "/>",
       {start, at(4, 0, 15)},
       "in.svg:2: <text> is not drawn"},
      {"<use href='#nowhere'/><line x2='4'" + white + "/>",
       {start, at(4, 0, 15)},
       "in.svg:2: <use> refers to no element of this document"},
      {"<g id='loop'><use href='#loop'/><line x2='4'" + white + "/></g>",
       {start, at(4, 0, 15)},
       "in.svg:2: <use> refers to an element that contains it; skipped"},
      {"<style>g line { stroke: red }</style><line x2='4'" + white + "/>",
       {start, at(4, 0, 15)},
       "in.svg:2: the selector 'g line' is not a type, class or id; its rule is skipped"},
  };
  for (const auto& c : cases) {
    const Converted converted = convert(document(c.body));
    ASSERT_EQ(converted.result.status, 0) << c.body << ": " << converted.result.err;
    EXPECT_EQ(points(converted.bank, 0), c.expected) << c.body;
    EXPECT_NE(converted.result.err.find("vexsvg: warning: " + c.warning), std::string::npos)
        << c.body << "\n"
        << converted.result.err;
  }
}

// Bad input is refused with a message naming the file (and the place), status 1, no output.
TEST_F(VexsvgTest, BadInputIsRefusedAndNothingIsWritten) {
  const struct {
    std::string svg;
    std::string message;
  } cases[] = {
      {"this is not XML", "vexsvg: in.svg: not XML: line 1, column 1: "},
      {"<svg xmlns='http://www.w3.org/2000/svg'>\n<line></svg>",
       "vexsvg: in.svg: not XML: line 2, column "},
      {"<html><body/></html>", "vexsvg: in.svg:1: not SVG: the root element is <html>"},
      {"<svg xmlns='http://example.com/other'/>", "vexsvg: in.svg:1: not SVG: the root element"},
      {document("<text>only words</text>"), "vexsvg: in.svg: draws nothing"},
      {document(""), "vexsvg: in.svg: draws nothing"},
      {"<?xml version='1.0'?>\n<!DOCTYPE svg [\n<!ENTITY inside \"1\">\n<!ENTITY secret SYSTEM "
       "\"file:///etc/passwd\">\n]>\n" +
           document("<line x2='&secret;' stroke='#fff'/>"),
       "vexsvg: in.svg: line 4: the document declares the external entity 'secret', which is "
       "never read; nothing converted"},
      {"<?xml version='1.0'?>\n<!DOCTYPE svg [\n<!ENTITY % remote SYSTEM "
       "\"http://example.com/x.dtd\">\n%remote;\n]>\n" +
           document("<line x2='1' stroke='#fff'/>"),
       "vexsvg: in.svg: line 3: the document declares the external entity 'remote'"},
      {"<?xml version='1.0'?>\n<!DOCTYPE svg [\n<!ENTITY a \"aaaaaaaaaaaaaaaa\">\n"
       "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
       "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
       "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
       "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n"
       "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n]>\n" +
           document("<desc>&g;</desc><line x2='1' stroke='#fff'/>"),
       "vexsvg: in.svg: not XML: line "},
  };
  for (const auto& c : cases) {
    const Converted converted = convert(c.svg);
    EXPECT_EQ(converted.result.status, 1) << c.svg;
    EXPECT_NE(converted.result.err.find(c.message), std::string::npos) << c.svg << "\n"
                                                                       << converted.result.err;
    EXPECT_FALSE(converted.written) << c.svg;
    EXPECT_EQ(converted.result.out, "") << c.svg;
  }
}

TEST_F(VexsvgTest, AFileOfMoreThan16MiBIsRefused) {
  // Padded with comments, each within libxml2's limit on one text.
  std::string svg = document("<line x2='1' stroke='#fff'/>");
  const std::string comment = "<!--" + std::string(4088, ' ') + "-->\n";
  std::string padding;
  while (svg.size() + padding.size() + comment.size() <= (16u << 20)) padding += comment;
  padding += std::string((16u << 20) - svg.size() - padding.size() + 1, ' ');
  svg.insert(svg.find("<line"), padding);
  ASSERT_EQ(svg.size(), (16u << 20) + 1);
  const Converted converted = convert(svg);
  EXPECT_EQ(converted.result.status, 1);
  EXPECT_EQ(converted.result.err,
            "vexsvg: in.svg: larger than 16 MiB, more than an SVG drawing for a shape needs; "
            "nothing converted\n");
  EXPECT_FALSE(converted.written);
  svg.erase(svg.find("<line") - 1, 1);  // exactly 16 MiB is read
  EXPECT_EQ(convert(svg).result.status, 0);
}

// More than 100 points: simplified step by step, and said by how much; refused, with the count,
// when even the coarsest simplification cannot fit.
TEST_F(VexsvgTest, TooManyPointsAreSimplifiedOrRefused) {
  std::string zigzag = "<polyline stroke='#ffffff' fill='none' points='";
  for (int i = 0; i < 150; ++i) zigzag += std::to_string(2 * i) + "," + std::to_string(i % 2) + " ";
  const Converted simplified = convert(document(zigzag + "'/>"));
  ASSERT_EQ(simplified.result.status, 0) << simplified.result.err;
  const std::vector<Pt> drawn = points(simplified.bank, 0);
  EXPECT_LE(drawn.size(), 100u);
  EXPECT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn.back(), at(298, 1, 15));
  EXPECT_NE(simplified.result.out.find("shape 0: simplified from 150 points, to within "),
            std::string::npos)
      << simplified.result.out;

  std::string dashes;
  for (int i = 0; i < 60; ++i)
    dashes += "<line x1='" + std::to_string(3 * i) + "' x2='" + std::to_string(3 * i + 1) +
              "' stroke='#ffffff'/>";
  const Converted refused = convert(document(dashes));
  EXPECT_EQ(refused.result.status, 1);
  EXPECT_EQ(refused.result.err,
            "vexsvg: in.svg: the drawing needs 120 points, and 120 even when simplified as far "
            "as it goes; a shape holds 100: nothing converted\n");
  EXPECT_FALSE(refused.written);
}

// --at and --into place the shape in a copy of a bank; --each-group gives each top-level group
// its own shape; the report names each shape written.
TEST_F(VexsvgTest, ShapesGoWhereTheOptionsSay) {
  g80::Bank bank = g80::Bank::fresh();
  bank.counts[5] = 2;
  bank.points[5][1][0] = 10;
  bank.points[5][1][2] = 3;
  fixture("old.g80", as_bytes(g80::bank_text(bank)));
  const std::string layers = document(
      "<g id='layer1'><line x2='10' stroke='#ffffff'/></g>\n"
      "<g id='layer2'><line y2='10' stroke='#aa0000'/><line x1='5' x2='6' stroke='#ffffff'/></g>");
  const Converted into = convert(layers, {"--scale", "1", "--into", "old.g80", "--at", "7"});
  ASSERT_EQ(into.result.status, 0) << into.result.err;
  EXPECT_EQ(points(into.bank, 5), points(bank, 5));
  EXPECT_EQ(points(into.bank, 7), (std::vector<Pt>{start, at(10, 0, 15), at(0, 0, 0), at(0, 10, 4),
                                                   at(5, 0, 0), at(6, 0, 15)}));
  EXPECT_EQ(into.result.out, "shape 7: 6 points, 2 moves, colours 15 4, largest error 0.0 px\n");

  const Converted each = convert(layers, {"--scale", "1", "--each-group", "--at", "76"});
  ASSERT_EQ(each.result.status, 0) << each.result.err;
  EXPECT_EQ(points(each.bank, 76), (std::vector<Pt>{start, at(10, 0, 15)}));
  EXPECT_EQ(points(each.bank, 77),
            (std::vector<Pt>{start, at(0, 10, 4), at(5, 0, 0), at(6, 0, 15)}));
  EXPECT_EQ(each.result.out,
            "shape 76: 2 points, 0 moves, colours 15, largest error 0.0 px\n"
            "shape 77: 4 points, 1 moves, colours 4 15, largest error 0.0 px\n");

  const Converted past = convert(layers, {"--each-group", "--at", "77"});
  EXPECT_EQ(past.result.status, 1);
  EXPECT_FALSE(past.written);
  const ToolResult same = run(vexsvg(), {"--into", "old.g80", "in.svg", "old.g80"});
  EXPECT_EQ(same.status, 1);
  EXPECT_EQ(read_text(folder / "old.g80"), g80::bank_text(bank));
}

// A drawing in Inkscape's style (layers as groups, style= properties, its own namespaced
// attributes and elements, millimetre sizes) converts without a warning, a layer per shape.
TEST_F(VexsvgTest, AnInkscapeDrawingConvertsWithoutWarnings) {
  const std::string ship = support::read_file(VEX_EXAMPLES "/ship.svg");
  const Converted whole = convert(ship, {});
  ASSERT_EQ(whole.result.status, 0) << whole.result.err;
  EXPECT_EQ(whole.result.err, "");
  EXPECT_EQ(whole.result.out,
            "shape 0: 89 points, 6 moves, colours 11 15 14 6, largest error 0.7 px\n");
  const Converted layers = convert(ship, {"--each-group", "--at", "3"});
  ASSERT_EQ(layers.result.status, 0) << layers.result.err;
  EXPECT_EQ(layers.result.err, "");
  EXPECT_EQ(layers.result.out,
            "shape 3: 50 points, 3 moves, colours 11 15, largest error 0.7 px\n"
            "shape 4: 34 points, 1 moves, colours 14, largest error 0.5 px\n"
            "shape 5: 6 points, 1 moves, colours 6, largest error 0.6 px\n");
  // Fitted into the box around the start point: the hull's tips touch its sides.
  int least_x = 1000, most_x = -1000;
  for (const Pt& p : points(whole.bank, 0)) {
    least_x = std::min(least_x, p.x);
    most_x = std::max(most_x, p.x);
  }
  EXPECT_EQ(least_x, 1);
  EXPECT_EQ(most_x, 447);
}

TEST_F(VexsvgTest, AnOutputThatCannotBeWrittenIsReported) {
  fixture("in.svg", as_bytes(document("<line x2='4' stroke='#fff'/>")));
  const ToolResult result = run(vexsvg(), {"in.svg", "no/such/folder/out.g80"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "vexsvg: cannot write no/such/folder/out.g80: No such file or directory\n");
  EXPECT_EQ(result.out, "");
  const ToolResult same = run(vexsvg(), {"in.svg", "./in.svg"});
  EXPECT_EQ(same.status, 1);
  EXPECT_EQ(same.err,
            "vexsvg: the output ./in.svg and the SVG file in.svg are the same file; "
            "nothing was written\n");
}

// Standard output is written after the bank: when it fails, the message says that the bank was
// written, and it was.
TEST_F(VexsvgTest, StandardOutputThatFailsAfterTheSaveSaysTheBankWasWritten) {
  fixture("in.svg", as_bytes(document("<line x2='4' stroke='#fff'/>")));
  const ToolResult result = run(vexsvg(), {"in.svg", "out.g80"}, "", "/dev/full");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "vexsvg: error writing standard output: No space left on device; the bank out.g80 was "
            "written\n");
  ASSERT_EQ(run(vexsvg(), {"in.svg", "whole.g80"}).status, 0);
  EXPECT_EQ(read_text(folder / "out.g80"), read_text(folder / "whole.g80"));
}

// --outline prints the outline in the root's user units, unrounded, with each element's colour,
// and writes nothing.
TEST_F(VexsvgTest, OutlineIsPrintedInTheRootsUserUnits) {
  fixture("in.svg", as_bytes(document("<g transform='scale(0.5)'><rect x='1' y='3' width='5' "
                                      "height='2' fill='#123456'/></g>",
                                      "viewBox='0 0 10 10' width='1000' height='1000'")));
  const ToolResult result = run(vexsvg(), {"--outline", "in.svg"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "colour #123456\n"
            "M 0.5000 1.5000 L 3.0000 1.5000 L 3.0000 2.5000 L 0.5000 2.5000 L 0.5000 1.5000\n");
  EXPECT_EQ(folder_names(), std::vector<std::string>{"in.svg"});
  EXPECT_EQ(run(vexsvg(), {"--outline", "in.svg", "out.g80"}).status, 1);
}

// A long random walk and a run of curves, simplified: the points kept and the figures reported
// are those that the step-by-step simplification has always given for this drawing.
TEST_F(VexsvgTest, ALongWalkKeepsItsSimplifiedPoints) {
  unsigned seed = 12345;
  const auto step = [&] {
    seed = (seed * 1103515245u + 12345u) % 2147483648u;
    return std::to_string(static_cast<int>((seed >> 16) % 21) - 10);
  };
  std::string d = "M0 0";
  for (int i = 0; i < 3000; ++i) {
    const std::string dx = step(), dy = step();
    d += " l" + dx + " " + dy;
  }
  d += " M500 0";
  for (int i = 0; i < 200; ++i) {
    const std::string a = step(), b = step(), c = step(), e = step();
    d += " c" + a + " " + b + " " + c + " " + e + " " +
         std::to_string(std::stoi(a) + std::stoi(c)) + " " +
         std::to_string(std::stoi(b) + std::stoi(e));
  }
  const std::string svg = document("<path stroke=\"#ff0000\" fill=\"none\" d=\"" + d + "\"/>");
  const struct {
    std::vector<std::string> arguments;
    std::string report;
    std::string points;
  } cases[] = {
      {{},
       "shape 0: 80 points, 3 moves, colours 4, largest error 26.5 px\n"
       "shape 0: simplified from 3738 points, to within 27.8 px of the outline\n",
       "224,232,0 77,315,0 30,288,4 1,331,4 53,346,4 7,319,4 73,277,4 83,305,4 58,268,4 "
       "102,237,4 120,267,4 77,275,4 123,298,4 130,262,4 236,274,4 193,255,4 209,218,4 291,258,4 "
       "315,232,4 275,225,4 326,211,4 263,223,4 292,181,4 259,169,4 314,130,4 342,162,4 "
       "351,127,4 329,99,4 315,169,4 278,97,4 306,142,4 255,114,4 263,153,4 231,142,4 280,166,4 "
       "280,130,4 214,190,4 118,152,4 105,182,4 98,140,4 94,186,4 138,147,4 93,141,4 157,172,4 "
       "38,192,4 68,155,4 33,144,4 55,165,4 124,128,4 99,92,4 129,111,4 83,117,4 26,51,4 79,93,4 "
       "35,52,4 42,98,4 71,64,4 111,112,4 66,162,4 77,119,4 32,107,4 30,200,4 73,166,4 32,164,4 "
       "94,177,4 48,145,4 69,111,4 90,138,4 81,89,4 235,202,0 389,315,0 370,341,4 402,306,4 "
       "368,279,4 447,302,4 388,364,4 408,325,4 366,307,4 409,316,4 363,388,4"},
      {{"--tolerance", "2"},
       "shape 0: 98 points, 3 moves, colours 4, largest error 20.0 px\n"
       "shape 0: simplified from 3423 points, to within 23.3 px of the outline\n",
       "224,232,0 77,315,0 30,288,4 1,331,4 53,346,4 7,319,4 52,322,4 33,301,4 73,277,4 83,305,4 "
       "58,268,4 115,260,4 102,237,4 120,267,4 77,275,4 120,267,4 123,298,4 130,262,4 162,292,4 "
       "236,274,4 193,255,4 209,218,4 291,258,4 315,232,4 275,225,4 326,211,4 263,223,4 "
       "292,181,4 259,169,4 314,130,4 342,162,4 326,131,4 351,127,4 329,99,4 315,169,4 338,160,4 "
       "278,97,4 306,142,4 255,114,4 263,153,4 231,142,4 280,166,4 280,130,4 279,164,4 214,190,4 "
       "118,152,4 105,182,4 98,140,4 94,186,4 138,147,4 93,141,4 157,172,4 131,149,4 107,200,4 "
       "85,162,4 87,190,4 38,192,4 68,155,4 33,144,4 55,165,4 100,112,4 124,128,4 99,92,4 "
       "129,111,4 83,117,4 26,51,4 79,93,4 35,52,4 42,98,4 71,64,4 111,112,4 66,162,4 77,119,4 "
       "32,107,4 42,150,4 6,147,4 45,167,4 30,200,4 73,166,4 32,164,4 94,177,4 55,182,4 48,145,4 "
       "69,111,4 90,138,4 81,89,4 235,202,0 389,315,0 368,339,4 402,306,4 370,279,4 447,302,4 "
       "388,364,4 408,325,4 366,307,4 409,316,4 365,413,4 363,388,4"},
  };
  for (const auto& c : cases) {
    const Converted converted = convert(svg, c.arguments);
    ASSERT_EQ(converted.result.status, 0) << converted.result.err;
    EXPECT_EQ(converted.result.out, c.report);
    std::string drawn;
    for (const Pt& p : points(converted.bank, 0))
      drawn += (drawn.empty() ? "" : " ") + std::to_string(p.x) + "," + std::to_string(p.y) + "," +
               std::to_string(p.colour);
    EXPECT_EQ(drawn, c.points);
  }
}

// Past the bounds on what is drawn a drawing is refused with the reason and nothing written:
// curves that flatten to more points than a drawing may hold (huge curves in the outline, many
// large circles at a fine tolerance), and a path of more segments than may be drawn, read no
// further than the bound (the same path undrawn costs nothing).
TEST_F(VexsvgTest, DrawingsPastTheBoundsAreRefused) {
  std::string huge;
  for (int i = 0; i < 20; ++i) huge += "M0 0 C9e30 0 -9e30 9e30 1 1 ";
  fixture("in.svg", as_bytes(document("<path stroke='#fff' d='" + huge + "'/>")));
  const ToolResult outline = run(vexsvg(), {"--outline", "in.svg"});
  EXPECT_EQ(outline.status, 1);
  EXPECT_EQ(outline.out, "");
  EXPECT_EQ(outline.err,
            "vexsvg: in.svg: the curves flatten to more than two million points at this tolerance; "
            "nothing printed\n");

  std::string circles, uses;
  for (int i = 0; i < 40; ++i) {
    circles += "<circle r='16000' cx='" + std::to_string(i) + "' stroke='#fff' fill='none'/>";
    uses += "<use href='#g' y='" + std::to_string(i) + "'/>";
  }
  const Converted fine = convert(document("<defs><g id='g'>" + circles + "</g></defs>" + uses),
                                 {"--scale", "1", "--tolerance", "0.01"});
  EXPECT_EQ(fine.result.status, 1);
  EXPECT_EQ(fine.result.err,
            "vexsvg: in.svg: the curves flatten to more than two million points at this tolerance "
            "and scale; nothing converted\n");
  EXPECT_FALSE(fine.written);

  std::string d = "M0 0";
  d.reserve(4000010);
  for (int i = 0; i < 2000001; ++i) d += "h1";
  const Converted drawn = convert(document("<path stroke='#fff' d='" + d + "'/>"));
  EXPECT_EQ(drawn.result.status, 1);
  EXPECT_EQ(drawn.result.err,
            "vexsvg: in.svg:2: more than two million segments to draw; nothing converted\n");
  EXPECT_FALSE(drawn.written);
  const Converted undrawn =
      convert(document("<path fill='none' d='" + d + "'/><line x2='5' stroke='#fff'/>"));
  EXPECT_EQ(undrawn.result.status, 0) << undrawn.result.err;
  EXPECT_EQ(points(undrawn.bank, 0), (std::vector<Pt>{start, at(5, 0, 15)}));
}

// Lengths in every unit, with the font size inherited and the root's font size and viewport;
// the units that depend on a font's shapes at their fixed ratios to the font size (no font is
// read). Each case is a line from the origin to (x, 0).
TEST_F(VexsvgTest, LengthsTakeEveryUnit) {
  const struct {
    const char* x2;
    int x;
  } cases[] = {{"40Q", 38},   {"1rem", 20}, {"2vw", 8},   {"10vh", 30}, {"5vmin", 15},
               {"5vmax", 20}, {"3vi", 12},  {"3vb", 9},   {"1em", 30},  {"2ex", 30},
               {"2ch", 30},   {"1ic", 30},  {"1cap", 21}, {"1lh", 36},  {"1rlh", 24}};
  for (const auto& c : cases) {
    const Converted converted = convert(
        document("<g font-size='150%'><line x2='" + std::string(c.x2) + "' stroke='#fff'/></g>",
                 "width='400' height='300' font-size='20'"));
    ASSERT_EQ(converted.result.status, 0) << c.x2 << ": " << converted.result.err;
    EXPECT_EQ(points(converted.bank, 0), (std::vector<Pt>{start, at(c.x, 0, 15)})) << c.x2;
  }
}

// systemLanguage, requiredExtensions and requiredFeatures decide what a switch draws (its first
// child that passes) and whether any element is drawn, as a browser set to English decides.
TEST_F(VexsvgTest, ConditionalAttributesChooseWhatIsDrawn) {
  const struct {
    std::string body;
    int x;  // the line drawn, to (x, 0)
  } cases[] = {
      {"<switch><line systemLanguage='fr' x2='1'/><line systemLanguage='de, EN-gb' x2='2'/>"
       "</switch>",
       2},
      {"<switch><line systemLanguage='' x2='1'/><line requiredExtensions='' x2='2'/>"
       "<line requiredFeatures='http://www.w3.org/TR/SVG11/feature#Shape' x2='3'/></switch>",
       3},
      {"<line systemLanguage='fr' x2='1'/><line systemLanguage='en' x2='4'/>", 4},
  };
  for (const auto& c : cases) {
    const Converted converted = convert(document("<g stroke='#fff'>" + c.body + "</g>"));
    ASSERT_EQ(converted.result.status, 0) << c.body << ": " << converted.result.err;
    EXPECT_EQ(points(converted.bank, 0), (std::vector<Pt>{start, at(c.x, 0, 15)})) << c.body;
  }
}

}  // namespace
