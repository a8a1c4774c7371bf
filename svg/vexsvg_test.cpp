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

// One bank point as the tests compare it: position in whole pixels and the bank's colour number,
// where 0 means the beam moves there without drawing. The defaulted comparison covers all three
// fields, so two equal positions reached by a move and by a line count as different.
struct Pt {
  int x, y, colour;
  friend bool operator==(const Pt&, const Pt&) = default;
};

// Google Test finds this by argument-dependent lookup when a comparison fails and prints points as
// (x,y,colour) instead of raw bytes. It has to stay in the same namespace as Pt for that lookup to
// work.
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
// The expected lists begin with this point, since a shape's first point is where the pen already
// stands. A drawing that begins at user-space origin under --scale 1 therefore needs no move: the
// polyline from 0,0 goes straight from here to its second vertex.
const Pt start{224, 232, 0};

std::string document(const std::string& body, const std::string& root_attributes = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"" +
         (root_attributes.empty() ? "" : " " + root_attributes) + ">\n" + body + "\n</svg>\n";
}

class VexsvgTest : public ToolTest {
 protected:
  // What one run left behind. The bank has meaning only when written is true; after a refusal it
  // is just an empty value, so a test has to look at the status or at written before it trusts the
  // points.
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

  // Directory iteration has no fixed order and the names are not sorted here. That is enough for a
  // comparison with a single expected name; a comparison with several would need sorting first.
  std::vector<std::string> folder_names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    return names;
  }

  // What --outline prints of the document: a "colour #rrggbb" line for each figure, then its
  // subpaths.
  ToolResult outline(const std::string& svg) {
    fixture("in.svg", as_bytes(svg));
    return run(VEXSVG, {"--outline", "in.svg"});
  }

  // Copies the points in use, as the shape's count says, and leaves out whatever the fixed array
  // holds beyond them. The third number of a stored point is its colour.
  static std::vector<Pt> points(const g80::Bank& bank, int shape) {
    std::vector<Pt> out;
    for (int k = 0; k < bank.counts[shape]; ++k)
      out.push_back({bank.points[shape][k][0], bank.points[shape][k][1], bank.points[shape][k][2]});
    return out;
  }
};

// One row of the table below. The body is put through document(), and the expected list includes
// the start point.
struct ExactCase {
  const char* what;
  std::string body;
  std::string root_attributes;
  std::vector<Pt> expected;
  // A row that leaves this out keeps --scale 1, so one user unit is one pixel. A row that ends in
  // an explicit empty list does not get this default: it runs with no options, which is how the
  // fit case is asked for.
  std::vector<std::string> arguments{"--scale", "1"};
};

// Exact comparison works here because the shapes are straight lines whose transformed corners fall
// on whole pixels, the fit case apart. There the 100 by 50 line grows by 4.46 to 446 by 223 around
// the start point, and its ends at y 120.5 and 343.5 round to 121 and 344.
TEST_F(VexsvgTest, ElementsTransformsAndViewportsGiveTheirPoints) {
  // Nearest editor colour 15. The explicit fill='none' leaves the stroke as the one source of
  // colour, so these cases test geometry and not the choice between stroke and fill.
  const std::string white = " stroke=\"#ffffff\" fill=\"none\"";
  // In the xMidYMid case a 10 by 10 view box goes into 100 by 50: the factor is the smaller of 10
  // and 5, and half of the 50 spare units shifts x, giving 10 + 25 = 35 to 35 + 50 = 85. Slice
  // takes the larger factor, so both axes run from 10 to 110. A vector 300 long becomes two of
  // 150, and a split move keeps colour 0 at its middle point. With --scale 2 the root's width and
  // view box origin have no effect: 10,5 lands at 20,10.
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
    // An ASSERT, since after a refusal the bank is empty and the comparisons below would only add
    // noise. It ends the whole test, so the rows after a refused one are not run.
    ASSERT_EQ(converted.result.status, 0) << c.what << ": " << converted.result.err;
    // Warnings go to standard error while the status stays 0, so this is what shows that the tool
    // accepted the row without complaint.
    EXPECT_EQ(converted.result.err, "") << c.what;
    EXPECT_EQ(points(converted.bank, 0), c.expected) << c.what;
    // A fresh shape holds a single point, so a count of 1 in the next shape shows that the drawing
    // did not spill over into it.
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
  // The Bernstein form of a cubic, worked out separately from the flattening under test. The
  // returned lambda captures by value because it is stored in the table and called after these
  // parameters are gone.
  const auto cubic = [](double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                        double y3) {
    return [=](double t) {
      const double u = 1 - t;
      return std::pair{u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
                       u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3};
    };
  };
  // The same for a quadratic, with one control point and weights u*u, 2*u*t and t*t.
  const auto quadratic = [](double x0, double y0, double x1, double y1, double x2, double y2) {
    return [=](double t) {
      const double u = 1 - t;
      return std::pair{u * u * x0 + 2 * u * t * x1 + t * t * x2,
                       u * u * y0 + 2 * u * t * y1 + t * t * y2};
    };
  };
  // Joins two curves into one over 0 to 1, each taking half of the range. The smooth commands need
  // it, with the reflected control point written out by hand: after S the control point 20,20
  // mirrored in 20,0 becomes 20,-20, and after T the point 10,20 becomes 30,-20.
  const auto two = [](Curve a, Curve b) {
    return [=](double t) { return t < 0.5 ? a(2 * t) : b(2 * t - 1); };
  };
  // An axis-aligned ellipse between two angles. Since y grows downwards, a rising angle runs
  // clockwise on screen: from pi to 2 pi the arc passes above the chord, which is sweep flag 1,
  // and from pi to 0 it passes below, which is flag 0.
  const auto ellipse = [](double cx, double cy, double rx, double ry, double from, double to) {
    return [=](double t) {
      const double angle = from + (to - from) * t;
      return std::pair{cx + rx * std::cos(angle), cy + ry * std::sin(angle)};
    };
  };
  const double pi = 3.14159265358979;
  // Arc rows need the centre and radii that SVG's rules lead to. Radii of 20 and 40 turned by 90
  // degrees reach 40 across and 20 down; the chord from 0,0 to 0,80 needs 40 down, so both double
  // to 80 and 40 around 0,40. The arc that ends 0.001 from its beginning is compared with a full
  // turn, as the gap is far below a pixel.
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
    // Cuts the closing two characters off the element and puts them back after the paint
    // attributes, so each body in the table must end in exactly "/>".
    const std::string body =
        c.body.substr(0, c.body.size() - 2) + " stroke='#ffffff' fill='none'/>";
    // The curves reach well past the 10 by 10 view box and are still expected whole: the view box
    // neither clips them nor changes the factor, which comes from --scale alone.
    const Converted converted = convert(document(body, "viewBox='0 0 10 10'"), {"--scale", "2"});
    ASSERT_EQ(converted.result.status, 0) << c.body << ": " << converted.result.err;
    // Simplification would loosen the tolerance beyond what the limits below allow for, so a curve
    // that needed it would not be a fair test of the flattening.
    EXPECT_EQ(converted.result.out.find("simplified"), std::string::npos) << c.body;
    // The curve from the last move on (or from the start point, where it begins).
    std::vector<Pt> drawn = points(converted.bank, 0);
    // Stays 0 when the curve begins at the origin, because the start point itself has colour 0.
    // The circle and the ellipse begin elsewhere, so their outline follows a later move.
    std::size_t last_move = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if (drawn[i].colour == 0) last_move = i;
    // The last move is kept as the first vertex: the first drawn segment starts there, and without
    // it the beginning of the curve would look uncovered.
    drawn.erase(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(last_move));
    // Five points mean at least four segments, so a curve drawn as a bare chord fails here with a
    // clear count. It also ensures that the segment loops below have something to walk.
    ASSERT_GE(drawn.size(), 5u) << c.body;
    // The placement done by hand, independent of the tool: user space times 2, measured from the
    // start point. A curve point 40,0 is expected at 304,232.
    const auto screen = [&](double t) {
      const auto [x, y] = c.curve(t);
      return std::pair{224 + 2 * x, 232 + 2 * y};
    };
    // Distance from a position to the nearest segment of the drawn polyline, the segments being
    // taken between neighbouring points.
    const auto near_polyline = [&](double x, double y) {
      double best = 1e9;
      for (std::size_t i = 1; i < drawn.size(); ++i) {
        const double ax = drawn[i - 1].x, ay = drawn[i - 1].y, bx = drawn[i].x, by = drawn[i].y;
        // Squared length of the segment, which is 0 when two neighbouring points coincide after
        // rounding. The next step then uses the segment's start instead of dividing by zero.
        const double l2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        double t = l2 > 0 ? ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / l2 : 0;
        // The projection is held within the segment; otherwise a position beyond an end would be
        // measured against the endless line through it and seem nearer than it is.
        t = std::fmin(1, std::fmax(0, t));
        best = std::fmin(best, std::hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay)));
      }
      return best;
    };
    // Both directions are needed. Measuring the curve against the polyline finds parts that were
    // left out or cut short; measuring the points against the curve finds points that stray from
    // it.
    double worst_curve = 0, worst_point = 0;
    for (int i = 0; i <= 2000; ++i) {
      const auto [x, y] = screen(i / 2000.0);
      worst_curve = std::fmax(worst_curve, near_polyline(x, y));
    }
    // Here the nearest of 4001 samples stands in for the curve, which can overstate a distance
    // slightly. On the widest row, with a radius of 160 pixels over half a turn, samples lie at
    // most about 0.13 pixels apart, so the excess stays below 0.07.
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
    // A flattened point should lie on the curve itself, so its error is mostly the rounding. The
    // same limit as above leaves room for that and for the spacing of the samples.
    EXPECT_LT(worst_point, 1.25) << c.body;
    // Starts at 1 because the first entry is the move or start point that the curve leaves from,
    // with colour 0.
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].colour, 15) << c.body;
  }
}

// Two kinds of reference have to be resolved before the attributes are read: the declared entity
// gives x2 its 20, and the character reference &#x23; stands for the # of the colour.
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
  // With a valid stroke on the damaged elements, a missing line is due to the error in the row and
  // not to a lack of paint.
  const std::string white = " stroke='#ffffff' fill='none'";
  // The rows differ in how much survives. Path data keeps the segments before the error, an odd
  // coordinate list loses its last number, and a bad number in points drops the whole element;
  // where nothing is left, a second line keeps the drawing from being empty. An invalid stroke
  // falls back to the group's colour 1. Offsets count from 0: in "M 0 0 L 10 0 L 20" the second L
  // is at 13 and the 20 that lacks a partner at 15.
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
    // A substring match on purpose, as a row may give more than this one warning and the text may
    // run on after the part given here.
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
  // EXPECT throughout, so that one row that is wrongly accepted does not hide the results of the
  // others.
  for (const auto& c : cases) {
    const Converted converted = convert(c.svg);
    EXPECT_EQ(converted.result.status, 1) << c.svg;
    EXPECT_NE(converted.result.err.find(c.message), std::string::npos) << c.svg << "\n"
                                                                       << converted.result.err;
    EXPECT_FALSE(converted.written) << c.svg;
    // The report of shapes goes to standard output, and nothing was converted, so there must be
    // none.
    EXPECT_EQ(converted.result.out, "") << c.svg;
  }
}

TEST_F(VexsvgTest, AFileOfMoreThan16MiBIsRefused) {
  // Padded with comments, each within libxml2's limit on one text.
  std::string svg = document("<line x2='1' stroke='#fff'/>");
  // Exactly 4096 bytes: four to open, 4088 spaces, three to close and the newline.
  const std::string comment = "<!--" + std::string(4088, ' ') + "-->\n";
  std::string padding;
  while (svg.size() + padding.size() + comment.size() <= (16u << 20)) padding += comment;
  // Fills what is left with spaces, plus one byte to pass the limit. The loop stops while the
  // total is still at or below 16 MiB, so the unsigned subtraction cannot wrap and at least one
  // space is added.
  padding += std::string((16u << 20) - svg.size() - padding.size() + 1, ' ');
  // Inserted inside the root element, before the line, so the file stays well-formed and its size
  // is the one reason to refuse it.
  svg.insert(svg.find("<line"), padding);
  // Checks the padding arithmetic itself; if it were off by one, the two conversions below would
  // not sit on either side of the limit.
  ASSERT_EQ(svg.size(), (16u << 20) + 1);
  const Converted converted = convert(svg);
  EXPECT_EQ(converted.result.status, 1);
  EXPECT_EQ(converted.result.err,
            "vexsvg: in.svg: larger than 16 MiB, more than an SVG drawing for a shape needs; "
            "nothing converted\n");
  EXPECT_FALSE(converted.written);
  // The byte just before the line is one of the padding spaces, so taking it out leaves a valid
  // document of 16,777,216 bytes.
  svg.erase(svg.find("<line") - 1, 1);  // exactly 16 MiB is read
  EXPECT_EQ(convert(svg).result.status, 0);
}

// More than 100 points: simplified step by step, and said by how much; refused, with the count,
// when even the coarsest simplification cannot fit.
TEST_F(VexsvgTest, TooManyPointsAreSimplifiedOrRefused) {
  // 150 vertices, two pixels apart and alternating between y 0 and 1. The first is at the origin
  // and coincides with the start point, so the shape needs 150 points in all.
  std::string zigzag = "<polyline stroke='#ffffff' fill='none' points='";
  for (int i = 0; i < 150; ++i) zigzag += std::to_string(2 * i) + "," + std::to_string(i % 2) + " ";
  const Converted simplified = convert(document(zigzag + "'/>"));
  ASSERT_EQ(simplified.result.status, 0) << simplified.result.err;
  const std::vector<Pt> drawn = points(simplified.bank, 0);
  EXPECT_LE(drawn.size(), 100u);
  EXPECT_GE(drawn.size(), 2u);
  // Simplifying may drop vertices between, but the end has to stay: the last vertex is i = 149, at
  // 298,1.
  EXPECT_EQ(drawn.back(), at(298, 1, 15));
  EXPECT_NE(simplified.result.out.find("shape 0: simplified from 150 points, to within "),
            std::string::npos)
      << simplified.result.out;

  // Sixty separate dashes. Each takes two points, a move and a line, except that the start point
  // serves as the first one's move: 2 + 59 * 2 = 120. There is no vertex inside a dash to drop,
  // which is why the message gives 120 for the simplified count too.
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

// A simplification that strays from the outline by more than a tenth of the diagonal of the
// drawing's box is refused, naming its error, unless --any-error takes it: a curve retraced
// over itself comes down to its two ends. A group is named by its number.
TEST_F(VexsvgTest, ASimplificationThatLosesTheDrawingIsRefusedUnlessTaken) {
  std::string d = "M0 0";
  for (int i = 0; i < 200; ++i) d += " C1e3 -1e3 -1e3 1e3 1 1";
  const std::string retraced = "<path stroke='red' fill='none' d='" + d + "'/>";
  const Converted refused = convert(document(retraced), {});
  EXPECT_EQ(refused.result.status, 1);
  EXPECT_EQ(refused.result.out, "");
  EXPECT_EQ(refused.result.err,
            "vexsvg: in.svg: the drawing is too complex for one shape: simplified to 2 points, "
            "its largest error is 315.0 px, more than a tenth of the diagonal of its box (63.0 "
            "px); nothing converted (--any-error converts it anyway)\n");
  EXPECT_FALSE(refused.written);

  const Converted taken = convert(document(retraced), {"--any-error"});
  ASSERT_EQ(taken.result.status, 0) << taken.result.err;
  EXPECT_EQ(taken.result.out,
            "shape 0: 2 points, 0 moves, colours 4, largest error 315.0 px\n"
            "shape 0: simplified from 2801 points, to within 323.1 px of the outline\n");
  EXPECT_EQ(points(taken.bank, 0).size(), 2u);

  const Converted group = convert(
      document("<g><line x2='900' stroke='red'/></g><g>" + retraced + "</g>"), {"--each-group"});
  EXPECT_EQ(group.result.status, 1);
  EXPECT_NE(group.result.err.find("vexsvg: in.svg: group 2 is too complex for one shape: "),
            std::string::npos)
      << group.result.err;
}

// Errors of far-flung points are given in exponent form, so that the refusal and the report
// stay whole lines (a fixed-point error of 270 digits cut them short).
TEST_F(VexsvgTest, AHugeErrorIsGivenInExponentFormAndTheMessageStaysWhole) {
  std::string d;
  for (int i = 0; i < 10; ++i) d += "M0 0 C9e30 0 -9e30 9e30 1 1 ";
  d += "M0 0 C1e300 -1e300 -1e300 1e300 1e-300 0 c1e-300 1 2 -3e299 4 5";
  const std::string far = document("<path stroke='red' d='" + d + "'/>", "viewBox='0 0 100 100'");
  const Converted refused = convert(far, {});
  EXPECT_EQ(refused.result.status, 1);
  const std::string& err = refused.result.err;
  const std::size_t at = err.find("its largest error is ");
  ASSERT_NE(at, std::string::npos) << err;
  EXPECT_NE(err.find("e+", at), std::string::npos) << err;
  const std::string tail = "px); nothing converted (--any-error converts it anyway)\n";
  ASSERT_GE(err.size(), tail.size());
  EXPECT_EQ(err.substr(err.size() - tail.size()), tail) << err;

  const Converted taken = convert(far, {"--any-error"});
  ASSERT_EQ(taken.result.status, 0) << taken.result.err;
  const std::string first = taken.result.out.substr(0, taken.result.out.find('\n') + 1);
  EXPECT_NE(first.find("largest error "), std::string::npos) << first;
  EXPECT_NE(first.find("e+"), std::string::npos) << first;
  EXPECT_EQ(first.substr(first.size() - 4), " px\n") << first;
}

// Fitted, a drawing whose extent is past what a double holds is refused, as one beyond the
// 16-bit coordinates is under --scale; a huge drawing within it is fitted, even where the sum of
// its ends would overflow.
TEST_F(VexsvgTest, AnExtentPastDoublePrecisionIsRefused) {
  const Converted refused = convert(
      document("<line x1='-1e308' y1='1e308' x2='1.7e308' y2='-1.7e308' stroke='red'/>"), {});
  EXPECT_EQ(refused.result.status, 1);
  EXPECT_EQ(refused.result.err,
            "vexsvg: in.svg: the drawing spans farther than a double can measure, too far to fit "
            "into the drawing box; nothing converted\n");
  EXPECT_FALSE(refused.written);

  const struct {
    const char* line;
    Pt first, last;
  } fitted[] = {
      {"<line x1='-1e308' y1='-1e308' x2='0.7e308' y2='0.7e308' stroke='red'/>",
       {1, 9, 0},
       {447, 455, 4}},
      {"<line x1='1e308' y1='1e308' x2='1.7e308' y2='1.5e308' stroke='red'/>",
       {1, 73, 0},
       {447, 391, 4}},
  };
  for (const auto& c : fitted) {
    const Converted converted = convert(document(c.line), {});
    ASSERT_EQ(converted.result.status, 0) << c.line << "\n" << converted.result.err;
    const std::vector<Pt> drawn = points(converted.bank, 0);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), c.first), drawn.end()) << c.line;
    EXPECT_EQ(drawn.back(), c.last) << c.line;
  }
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
            "shape 77: 4 points, 1 move, colours 4 15, largest error 0.0 px\n");

  const Converted past = convert(layers, {"--each-group", "--at", "77"});
  EXPECT_EQ(past.result.status, 1);
  EXPECT_FALSE(past.written);
  const ToolResult same = run(vexsvg(), {"--into", "old.g80", "in.svg", "old.g80"});
  EXPECT_EQ(same.status, 1);
  EXPECT_EQ(read_text(folder / "old.g80"), g80::bank_text(bank));
}

// --into carries the bank's animation file to the bank written, as it stands: lines that the
// animations' reader would refuse are copied too. A bank without one gives none; one that cannot
// be read stops the conversion before anything is written.
TEST_F(VexsvgTest, IntoCarriesTheAnimationFile) {
  fixture("old.g80", as_bytes(g80::bank_text(g80::Bank::fresh())));
  const std::string animations =
      "vex animations 1\nanimation a rate 5\nframe 0 2\nframe 99 1\n# note\n";
  fixture("old.g80.anim", as_bytes(animations));
  const std::string line = document("<line x2='10' stroke='#ffffff'/>");
  const Converted into = convert(line, {"--into", "old.g80", "--at", "3"});
  ASSERT_EQ(into.result.status, 0) << into.result.err;
  EXPECT_EQ(read_text(folder / "out.g80.anim"), animations);
  EXPECT_EQ(read_text(folder / "old.g80.anim"), animations);

  std::filesystem::remove(folder / "out.g80.anim");
  EXPECT_EQ(convert(line, {}).result.status, 0);  // no --into: no animations
  EXPECT_FALSE(std::filesystem::exists(folder / "out.g80.anim"));

  std::filesystem::remove(folder / "old.g80.anim");
  EXPECT_EQ(convert(line, {"--into", "old.g80"}).result.status, 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "out.g80.anim"));

  std::filesystem::create_directory(folder / "old.g80.anim");
  const Converted refused = convert(line, {"--into", "old.g80"});
  EXPECT_EQ(refused.result.status, 1);
  EXPECT_EQ(refused.result.err, "vexsvg: old.g80.anim: Is a directory; nothing was written\n");
  EXPECT_FALSE(refused.written);

  // The animation file cannot be written: the bank was, and the message says so.
  std::filesystem::remove(folder / "old.g80.anim");
  fixture("old.g80.anim", as_bytes(animations));
  std::filesystem::create_directory(folder / "out.g80.anim");
  const Converted half = convert(line, {"--into", "old.g80"});
  EXPECT_EQ(half.result.status, 1);
  EXPECT_EQ(half.result.err,
            "vexsvg: cannot write out.g80.anim: Is a directory; the bank out.g80 was written\n");
  EXPECT_TRUE(half.written);

  // A bank written through a device has no file beside it for the animations.
  const ToolResult device = run(vexsvg(), {"--into", "old.g80", "in.svg", "/dev/null"});
  EXPECT_EQ(device.status, 0);
  EXPECT_EQ(device.err,
            "vexsvg: warning: /dev/null is not a file, so the animations of old.g80 cannot go "
            "beside it\n");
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
            "shape 4: 34 points, 1 move, colours 14, largest error 0.5 px\n"
            "shape 5: 6 points, 1 move, colours 6, largest error 0.6 px\n");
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
  // A small generator of its own, so that the walk is the same wherever the test runs. With 32-bit
  // unsigned numbers the product wraps at 2 to the power 32, which does not disturb the remainder
  // by 2 to the power 31. The first call turns 12345 into 1406932606; shifted by 16 that is 21468,
  // its remainder by 21 is 6, and the step is -4. Steps run from -10 to 10.
  unsigned seed = 12345;
  const auto step = [&] {
    seed = (seed * 1103515245u + 12345u) % 2147483648u;
    return std::to_string(static_cast<int>((seed >> 16) % 21) - 10);
  };
  std::string d = "M0 0";
  for (int i = 0; i < 3000; ++i) {
    // Drawn into named values first, because the operands of a chain of + may be evaluated in any
    // order and the x and y steps could change places between compilers. The same holds for the
    // four values of the curves below.
    const std::string dx = step(), dy = step();
    d += " l" + dx + " " + dy;
  }
  // An absolute move, so the curves lie apart from the walk and the drawing has two subpaths to
  // simplify.
  d += " M500 0";
  for (int i = 0; i < 200; ++i) {
    const std::string a = step(), b = step(), c = step(), e = step();
    // A relative cubic with control points a,b and c,e that ends at their sum, so no curve ends
    // more than 20 units from its start on either axis.
    d += " c" + a + " " + b + " " + c + " " + e + " " +
         std::to_string(std::stoi(a) + std::stoi(c)) + " " +
         std::to_string(std::stoi(b) + std::stoi(e));
  }
  const std::string svg = document("<path stroke=\"#ff0000\" fill=\"none\" d=\"" + d + "\"/>");
  // Both rows report 3 moves for two subpaths because the move between them is split: from 81,89
  // to 389,315 it is 308 pixels across and stops halfway at 235,202. A coarser tolerance gives
  // fewer points to begin with, 3423 against 3738, yet keeps more at the end. Any change in the
  // flattening, in the order of simplification or in the rounding shows up in these lists.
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
    // The points are joined into the text form used in the table, x,y,colour with a space between.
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
  // The viewport is 400 by 300, the root's font size 20 and the group's 150% of it, 30. So 2vw is
  // 8, 5vmin is 5% of 300 = 15, 1rem stays 20 and 1em is 30. The font units show their ratios: ex
  // and ch one half, ic 1, cap 0.7, and a line height of 1.2, which gives 36 for lh and 24 for
  // rlh. 40Q is 10 mm, 37.8 pixels, rounded to 38.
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
  // In the first row the language list passes through its second entry, EN-gb, whatever its letter
  // case. In the second, an empty systemLanguage and an empty requiredExtensions both fail, which
  // leaves the third line. Outside a switch the elements are judged one by one, so the French line
  // is dropped and the English one drawn.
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
    // The stroke sits on the surrounding group and is inherited, also through a switch, so the
    // lines in the table carry nothing but their conditions and their length.
    const Converted converted = convert(document("<g stroke='#fff'>" + c.body + "</g>"));
    ASSERT_EQ(converted.result.status, 0) << c.body << ": " << converted.result.err;
    EXPECT_EQ(points(converted.bank, 0), (std::vector<Pt>{start, at(c.x, 0, 15)})) << c.body;
  }
}

// The CSS colour forms, each turned into the sRGB colour that Chromium paints (an alpha above 0
// keeps the opaque colour): the figure's colour as --outline prints it.
TEST_F(VexsvgTest, CssColourFormsGiveTheColoursBrowsersPaint) {
  const struct {
    const char* stroke;
    const char* colour;
  } cases[] = {
      {"rgba(0,255,0,0.5)", "#00ff00"},
      {"rgb(0 255 0 / 50%)", "#00ff00"},
      {"RGB(10%, 20%, 30%)", "#1a334d"},
      {"rgb(10% 20 30)", "#1a141e"},
      {"rgb(300 -5 127.6)", "#ff0080"},
      {"rgb(none 128 0)", "#008000"},
      {"#00ff0080", "#00ff00"},
      {"#0f08", "#00ff00"},
      {"hsl(120,100%,50%)", "#00ff00"},
      {"hsla(240deg, 100%, 50%, 0.6)", "#0000ff"},
      {"hsl(0.5turn 100 25)", "#008080"},
      {"hsl(-120 100% 50%)", "#0000ff"},
      {"hwb(60 20% 20%)", "#cccc33"},
      {"hwb(200 60% 60%)", "#808080"},
      {"lab(50 0 0)", "#777777"},
      {"lab(60% 40 -30)", "#c175c7"},
      {"lab(50 100 100)", "#ff0000"},  // out of gamut: each channel clipped
      {"lch(70 40 120)", "#97b56a"},
      {"lch(50% 100% 300deg)", "#5641ff"},
      {"oklab(0.6 0.1 -0.1)", "#9f63ba"},
      {"oklab(70% -40% 20%)", "#00bd67"},
      {"oklch(0.7 0.3 30)", "#ff0000"},
      {"oklch(95% 0.05 90)", "#fbeec9"},
      {"color(srgb 0.5 0.2 1)", "#8033ff"},
      {"color(srgb-linear 0.5 0.2 1)", "#bc7cff"},
  };
  for (const auto& c : cases) {
    const ToolResult result =
        outline(document("<line x2='10' stroke='" + std::string(c.stroke) + "'/>"));
    ASSERT_EQ(result.status, 0) << c.stroke << ": " << result.err;
    EXPECT_EQ(result.err, "") << c.stroke;
    EXPECT_EQ(result.out,
              "colour " + std::string(c.colour) + "\nM 0.0000 0.0000 L 10.0000 0.0000\n")
        << c.stroke;
  }
}

// Custom properties from :root and the elements around, var() with its fallback, and :root rules
// among the others by their specificity.
TEST_F(VexsvgTest, CustomPropertiesAndTheRootSelectorGiveColours) {
  const std::string sheet =
      "<style>:root { --main: #55ff55; --alias: var(--main); --Main: #aa0000 } "
      "svg:root { stroke: #5555ff } svg { stroke: #ffffff } .k { --main: #00aaaa }</style>";
  const struct {
    std::string body;
    int colour;
  } cases[] = {
      {"<line x2='10' stroke='var(--main)'/>", 10},
      {"<line x2='10' style='stroke: var(--alias)'/>", 10},
      {"<line x2='10' stroke='var(--Main)'/>", 4},
      {"<line x2='10' stroke='var(--unset, #ff55ff)'/>", 13},
      {"<line x2='10' stroke='var(--unset, var(--main))'/>", 10},
      {"<g class='k'><line x2='10' stroke='var(--alias)'/></g>", 10},  // put in at :root
      {"<g class='k'><line x2='10' stroke='var(--main)'/></g>", 3},
      {"<line x2='10' style='--main: #aa5500' stroke='var(--main)'/>", 6},
      {"<line x2='10' style='--a: var(--b); --b: #aaaaaa' stroke='var(--a)'/>", 7},
      {"<line x2='10'/>", 9},  // :root's stroke over svg's, inherited
  };
  for (const auto& c : cases) {
    const Converted converted = convert(document(sheet + c.body));
    ASSERT_EQ(converted.result.status, 0) << c.body << ": " << converted.result.err;
    EXPECT_EQ(converted.result.err, "") << c.body;
    EXPECT_EQ(points(converted.bank, 0), (std::vector<Pt>{start, at(10, 0, c.colour)})) << c.body;
  }
}

// What a browser does not paint makes no line: opacity 0 on the element or a group around it, a
// paint whose alpha or opacity is 0, a stroke 0 wide. A stroke that does not show leaves a fill
// that does. Each case is drawn before a white line to (3, 0).
TEST_F(VexsvgTest, WhatBrowsersDoNotPaintMakesNoLines) {
  const std::vector<Pt> only_the_line{start, at(3, 0, 15)};
  const std::vector<Pt> filled{start, at(1, 0, 0), at(9, 0, 10), at(0, 0, 0), at(3, 0, 15)};
  const struct {
    std::string body;
    std::vector<Pt> expected;
  } cases[] = {
      {"<line x1='1' x2='9' stroke='red' opacity='0'/>", only_the_line},
      {"<g opacity='0'><g opacity='1'><line x1='1' x2='9' stroke='red'/></g></g>", only_the_line},
      {"<g style='opacity: 0%'><line x1='1' x2='9' stroke='red'/></g>", only_the_line},
      {"<line x1='1' x2='9' stroke='red' stroke-opacity='0'/>", only_the_line},
      {"<line x1='1' x2='9' stroke='transparent'/>", only_the_line},
      {"<line x1='1' x2='9' stroke='#ff000000'/>", only_the_line},
      {"<line x1='1' x2='9' stroke='red' stroke-width='0'/>", only_the_line},
      {"<g stroke-width='0'><line x1='1' x2='9' stroke='red'/></g>", only_the_line},
      {"<g color='rgb(0 0 0 / 0)'><line x1='1' x2='9' stroke='currentColor'/></g>", only_the_line},
      {"<polyline points='1 0 9 0' fill='#55ff55' fill-opacity='0' stroke='none'/>", only_the_line},
      {"<polyline points='1 0 9 0' fill='hsl(0 0% 0% / 0)'/>", only_the_line},
      {"<polyline points='1 0 9 0' fill='#55ff55' stroke='red' stroke-opacity='0'/>", filled},
      {"<polyline points='1 0 9 0' fill='#55ff55' stroke='rgba(255,0,0,0)'/>", filled},
      {"<polyline points='1 0 9 0' fill='#55ff55' stroke='red' stroke-width='0'/>", filled},
      {"<polyline points='1 0 9 0' fill='#55ff55' stroke='red' opacity='0.5' "
       "stroke-opacity='0.4'/>",
       {start, at(1, 0, 0), at(9, 0, 4), at(0, 0, 0), at(3, 0, 15)}},
  };
  for (const auto& c : cases) {
    const Converted converted =
        convert(document(c.body + "<line x2='3' stroke='#ffffff' fill='none'/>"));
    ASSERT_EQ(converted.result.status, 0) << c.body << ": " << converted.result.err;
    EXPECT_EQ(converted.result.err, "") << c.body;
    EXPECT_EQ(points(converted.bank, 0), c.expected) << c.body;
  }
}

// A gradient or a pattern paints in the editor colour nearest its first stop or content that
// shows, with a warning naming the paint; one that shows none paints nothing. A fallback counts
// only when the reference names no gradient or pattern (a pattern of no size or no content is
// none), or a gradient or pattern laid out in the bounding box of an element whose box has no
// width or height (a horizontal line).
TEST_F(VexsvgTest, PaintServersTakeTheirFirstVisibleColourWithAWarning) {
  const std::string shape = "<polygon points='0 0 10 0 10 10' fill='none' stroke='url(#p)'/>";
  const struct {
    std::string defs;
    std::string paint;    // the stroke, in place of url(#p)
    int colour;           // 0: nothing drawn
    std::string warning;  // empty: none
  } cases[] = {
      {"<linearGradient id='p'><stop offset='0' stop-color='#55ff55'/></linearGradient>", "url(#p)",
       10,
       "in.svg:3: the paint url(#p) is a gradient, drawn in the editor colour nearest its first "
       "visible stop's, #55ff55"},
      {"<radialGradient id='p'><stop stop-color='red' stop-opacity='0'/>"
       "<stop stop-color='rgb(0 0 255 / 0)'/><stop style='stop-color: #aa00aa'/></radialGradient>",
       "url(#p) red", 5, "the paint url(#p) is a gradient, drawn in the editor colour nearest"},
      {"<linearGradient id='q'><stop stop-color='currentColor' color='#00aaaa'/></linearGradient>"
       "<linearGradient id='p' href='#q'/>",
       "url(#p)", 3, "its first visible stop's, #00aaaa"},
      {"<linearGradient id='p'><stop stop-color='var(--main)'/></linearGradient>"
       "<style>:root { --main: #ffff55 }</style>",
       "url(#p)", 14, "its first visible stop's, #ffff55"},
      {"<linearGradient id='p'><stop stop-color='red' stop-opacity='0'/></linearGradient>",
       "url(#p) #ffffff", 0,
       "in.svg:3: the paint url(#p) is a gradient that shows no stop; nothing is painted"},
      {"<linearGradient id='p'/>", "url(#p) #ffffff", 0, "is a gradient that shows no stop"},
      {"<pattern id='p' width='4' height='4'><rect width='4' height='4' fill='none'/>"
       "<g fill='#55ffff'><rect width='4' height='4' opacity='0'/><circle r='2'/></g></pattern>",
       "url(#p)", 11,
       "in.svg:3: the paint url(#p) is a pattern, drawn in the editor colour nearest its first "
       "visible content's, #55ffff"},
      {"<pattern id='q' width='4' height='4'><rect width='4' height='4' stroke='#aa5500'/>"
       "</pattern><pattern id='p' href='#q'/>",
       "url(#p)", 6, "its first visible content's, #aa5500"},
      {"<circle id='dot' r='2' fill='#ff5555'/><pattern id='p' width='4' height='4'>"
       "<use href='#dot' fill-opacity='0'/><use href='#dot'/></pattern>",
       "url(#p)", 12, "its first visible content's, #ff5555"},
      {"<pattern id='p' width='4' height='4'><rect width='4' height='4' fill='url(#p)'/>"
       "</pattern>",
       "url(#p) red", 0, "is a pattern that shows no content"},
      {"<pattern id='p' width='0' height='4'><rect width='4' height='4' fill='red'/></pattern>",
       "url(#p)", 0,
       "in.svg:3: the paint url(#p) refers to a pattern of no size or no content; nothing is "
       "painted"},
      {"<pattern id='p'><rect width='4' height='4' fill='red'/></pattern>", "url(#p) #ffffff", 15,
       ""},
      {"<pattern id='p' width='4' height='4'/>", "url(#p) #ffffff", 15, ""},
      {"<rect id='p' width='4' height='4'/>", "url(#p)", 0,
       "in.svg:3: the paint url(#p) refers to <rect>, not a gradient or pattern; nothing is "
       "painted"},
  };
  for (const auto& c : cases) {
    std::string body = "<defs>" + c.defs + "</defs>\n" + shape;
    body.replace(body.find("url(#p)'"), 7, c.paint);
    const Converted converted = convert(document(body + "<line x2='3' stroke='#ffffff'/>"));
    ASSERT_EQ(converted.result.status, 0) << c.defs << ": " << converted.result.err;
    const std::vector<Pt> expected =
        c.colour == 0 ? std::vector<Pt>{start, at(3, 0, 15)}
                      : std::vector<Pt>{start, at(10, 0, c.colour), at(10, 10, c.colour),
                                        at(0, 0, c.colour), at(3, 0, 15)};
    EXPECT_EQ(points(converted.bank, 0), expected) << c.defs;
    if (c.warning.empty())
      EXPECT_EQ(converted.result.err, "") << c.defs;
    else
      EXPECT_NE(converted.result.err.find(c.warning), std::string::npos) << c.defs << "\n"
                                                                         << converted.result.err;
  }
  // A flat box takes the fallback, or none, unless the gradient is laid out in user space; the
  // warning comes once for each paint server.
  const Converted flat = convert(document(
      "<defs><linearGradient id='g'><stop stop-color='#55ff55'/></linearGradient>"
      "<linearGradient id='u' href='#g' gradientUnits='userSpaceOnUse'/></defs>\n"
      "<line x2='4' stroke='url(#g) #aa0000'/><line x2='3' stroke='url(#g)'/>"
      "<line y2='2' stroke='url(#u)'/><polygon points='0 0 10 0 10 10' stroke='url(#g) red'/>"));
  ASSERT_EQ(flat.result.status, 0) << flat.result.err;
  EXPECT_EQ(points(flat.bank, 0),
            (std::vector<Pt>{start, at(4, 0, 4), at(0, 0, 0), at(0, 2, 10), at(0, 0, 0),
                             at(10, 0, 10), at(10, 10, 10), at(0, 0, 10)}));
  EXPECT_EQ(flat.result.err,
            "vexsvg: warning: in.svg:3: the paint url(#g) is a gradient, drawn in the editor "
            "colour nearest its first visible stop's, #55ff55\n"
            "vexsvg: warning: in.svg:3: the paint url(#u) is a gradient, drawn in the editor "
            "colour nearest its first visible stop's, #55ff55\n");
}

// A colour form that is not read, and a var() that leaves a value that is not valid, each warn;
// the first falls back to the next value given, the second unsets the property (its inherited
// value is used), as browsers do.
TEST_F(VexsvgTest, ColoursThatAreNotReadWarn) {
  const struct {
    std::string line;
    int colour;
    std::string warning;
  } cases[] = {
      {"<line x2='4' style='stroke: color-mix(in srgb, red, blue)' stroke='#ffffff'/>", 15,
       "in.svg:3: <line> stroke='color-mix(in srgb, red, blue)': color-mix() is not read; the "
       "next one given, or the default, is used"},
      {"<line x2='4' stroke='color(display-p3 1 0 0)'/>", 1,
       "in.svg:3: <line> stroke='color(display-p3 1 0 0)': color() is read only in the srgb and "
       "srgb-linear spaces"},
      {"<line x2='4' style='stroke: var(--nowhere)' stroke='#ffffff'/>", 1,
       "in.svg:3: <line> stroke='var(--nowhere)' is '' with its variables put in, not a valid "
       "value; the inherited value, or the default, is used"},
      {"<line x2='4' style='--w: 12; stroke: rgb(var(--w) 0)' stroke='#ffffff'/>", 1,
       "in.svg:3: <line> stroke='rgb(var(--w) 0)' is 'rgb(12 0)' with its variables put in"},
      {"<line x2='4' stroke='rgb(0 255 0 0.5)'/>", 1,
       "in.svg:3: <line> stroke='rgb(0 255 0 0.5)' is not a valid value"},
      {"<line x2='4' stroke='hsl(120, 100, 50)'/>", 1,
       "in.svg:3: <line> stroke='hsl(120, 100, 50)' is not a valid value"},
  };
  for (const auto& c : cases) {
    const Converted converted = convert(document("<g stroke='#0000aa'>\n" + c.line + "</g>"));
    ASSERT_EQ(converted.result.status, 0) << c.line << ": " << converted.result.err;
    EXPECT_EQ(points(converted.bank, 0), (std::vector<Pt>{start, at(4, 0, c.colour)})) << c.line;
    EXPECT_NE(converted.result.err.find("vexsvg: warning: " + c.warning), std::string::npos)
        << c.line << "\n"
        << converted.result.err;
  }
}

// Custom properties that double at each reference are refused before they fill the memory;
// references nested past 64 deep leave the property unset.
TEST_F(VexsvgTest, CustomPropertiesThatBlowUpAreRefusedOrUnset) {
  std::string doubling = "--v0: xx";
  for (int i = 1; i <= 30; ++i)
    doubling += "; --v" + std::to_string(i) + ": var(--v" + std::to_string(i - 1) + ") var(--v" +
                std::to_string(i - 1) + ")";
  const Converted refused = convert(
      document("<style>:root { " + doubling + " }</style><line x2='4' stroke='var(--v30)'/>"));
  EXPECT_EQ(refused.result.status, 1);
  EXPECT_NE(refused.result.err.find("vexsvg: in.svg:1: custom properties put in by var() come to "
                                    "more than 64 million characters; nothing converted"),
            std::string::npos)
      << refused.result.err;
  EXPECT_FALSE(refused.written);
  std::string nested = "#ffffff";
  for (int i = 0; i < 70; ++i) nested = "var(--none, " + nested + ")";
  const Converted unset =
      convert(document("<g stroke='#0000aa'><line x2='4' style='stroke: " + nested + "'/></g>"));
  ASSERT_EQ(unset.result.status, 0) << unset.result.err;
  EXPECT_EQ(points(unset.bank, 0), (std::vector<Pt>{start, at(4, 0, 1)}));
  EXPECT_NE(unset.result.err.find("with its variables put in, not a valid value"),
            std::string::npos)
      << unset.result.err;
}

// A root without a width and height is shown in a window the size of its view box (a side given
// alone keeps the view box's proportions): the viewport units and percentages take it.
TEST_F(VexsvgTest, ARootWithoutASizeTakesItsViewBoxForTheViewportUnits) {
  const struct {
    const char* root;
    const char* x2;
    int x;
  } cases[] = {
      {"viewBox='0 0 200 200'", "5vw", 10},
      {"viewBox='0 0 200 100'", "10vh", 10},
      {"viewBox='0 0 200 100'", "10vmax", 20},
      {"viewBox='0 0 200 100'", "10vi", 20},
      {"viewBox='0 0 200 100'", "10vb", 10},
      {"viewBox='0 0 200 100'", "20vmin", 20},
      {"viewBox='0 0 200 100'", "10%", 20},
      {"viewBox='0 0 200 100' width='400'", "10vh", 20},
      {"viewBox='0 0 200 100' height='50'", "10vw", 10},
      {"width='400'", "10vh", 15},  // no view box: 150 high, as before
  };
  for (const auto& c : cases) {
    const Converted converted =
        convert(document("<line x2='" + std::string(c.x2) + "' stroke='#fff'/>", c.root));
    ASSERT_EQ(converted.result.status, 0) << c.root << " " << c.x2 << ": " << converted.result.err;
    EXPECT_EQ(points(converted.bank, 0), (std::vector<Pt>{start, at(c.x, 0, 15)}))
        << c.root << " " << c.x2;
  }
}

}  // namespace
