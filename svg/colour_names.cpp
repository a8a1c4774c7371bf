// The colour syntax, the table of colour keywords and the conversions of CSS colour level 4
// from the HSL, HWB, Lab, LCH, OKLab and OKLCH forms and linear sRGB into sRGB.
#include "svg/colour_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "svg/attribute_values.h"
#include "svg/number_scanner.h"
#include "svg/portable_math.h"

namespace vexsvg {

namespace {

struct Named {
  const char* name;
  std::uint32_t rgb;
};

// The keywords of CSS colour level 3, sorted by name.
constexpr Named named_colours[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

Rgb from_code(std::uint32_t code) {
  return {static_cast<std::uint8_t>(code >> 16), static_cast<std::uint8_t>(code >> 8),
          static_cast<std::uint8_t>(code)};
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// #rgb, #rgba, #rrggbb and #rrggbbaa, without the #.
std::optional<Colour> read_hex(std::string_view text) {
  const std::size_t n = text.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  int d[8];
  for (std::size_t i = 0; i < n; ++i)
    if ((d[i] = hex_digit(text[i])) < 0) return std::nullopt;
  const bool short_form = n <= 4;
  const auto channel = [&](std::size_t k) {
    return short_form ? d[k] * 17 : d[2 * k] * 16 + d[2 * k + 1];
  };
  Colour colour{{static_cast<std::uint8_t>(channel(0)), static_cast<std::uint8_t>(channel(1)),
                 static_cast<std::uint8_t>(channel(2))}};
  if (n == 4 || n == 8) colour.alpha = channel(3) / 255.0;
  return colour;
}

// One argument of a colour function.
struct Component {
  enum class Kind { number, percentage, angle, none } kind;
  double value;  // an angle in degrees
};

struct Arguments {
  std::vector<Component> channels;
  std::optional<Component> alpha;
  bool legacy = false;     // separated by commas
  std::string_view space;  // color()'s colour space
};

// The arguments between the parentheses: three channels (and an alpha) separated by commas, or
// by white space with "/" before the alpha; color() first names its space.
std::optional<Arguments> read_arguments(std::string_view inside, bool names_space) {
  Arguments out;
  NumberScanner scan(inside);
  scan.skip_space();
  if (names_space) {
    const std::size_t from = scan.offset();
    while (!scan.at_end() && !is_svg_space(scan.peek())) scan.advance();
    out.space = inside.substr(from, scan.offset() - from);
    scan.skip_space();
  }
  std::vector<Component> components;
  int commas = 0, slashes = 0;
  std::size_t slash_at = 0;
  while (!scan.at_end()) {
    double value;
    if (scan.number(value)) {
      const std::size_t from = scan.offset();
      while (!scan.at_end() &&
             (std::isalpha(static_cast<unsigned char>(scan.peek())) || scan.peek() == '%'))
        scan.advance();
      const std::string_view unit = inside.substr(from, scan.offset() - from);
      Component c{Component::Kind::number, value};
      if (unit == "%") {
        c.kind = Component::Kind::percentage;
      } else if (!unit.empty()) {
        const auto degrees = degrees_per_angle_unit(unit);
        if (!degrees) return std::nullopt;
        c = {Component::Kind::angle, value * *degrees};
      }
      components.push_back(c);
    } else if (inside.substr(scan.offset(), 4) == "none") {
      for (int i = 0; i < 4; ++i) scan.advance();
      components.push_back({Component::Kind::none, 0});
    } else {
      return std::nullopt;
    }
    scan.skip_space();
    if (scan.peek() == ',' || scan.peek() == '/') {
      if (scan.peek() == ',') {
        ++commas;
      } else {
        ++slashes;
        slash_at = components.size();
      }
      scan.advance();
      scan.skip_space();
      if (scan.at_end()) return std::nullopt;
    }
  }
  const std::size_t n = components.size();
  out.legacy = commas > 0;
  if (out.legacy) {
    // Commas between every two arguments, and no "none".
    if (slashes != 0 || names_space || static_cast<std::size_t>(commas) + 1 != n ||
        (n != 3 && n != 4) ||
        std::any_of(components.begin(), components.end(),
                    [](const Component& c) { return c.kind == Component::Kind::none; }))
      return std::nullopt;
  } else if (n != 3 + static_cast<std::size_t>(slashes) || slashes > 1 ||
             (slashes == 1 && slash_at != 3)) {
    return std::nullopt;
  }
  if (n == 4) out.alpha = components[3];
  components.resize(3);
  out.channels = std::move(components);
  return out;
}

// The alpha: a number or a percentage, clipped to 0..1.
std::optional<double> alpha_of(const std::optional<Component>& alpha) {
  if (!alpha) return 1.0;
  switch (alpha->kind) {
    case Component::Kind::number:
      return std::clamp(alpha->value, 0.0, 1.0);
    case Component::Kind::percentage:
      return std::clamp(alpha->value / 100, 0.0, 1.0);
    case Component::Kind::none:
      return 0.0;
    case Component::Kind::angle:
      break;
  }
  return std::nullopt;
}

// A channel that takes a number or a percentage: the number as it is, a percentage as that
// share of `hundred_percent`; none is 0.
std::optional<double> scaled(const Component& c, double hundred_percent) {
  switch (c.kind) {
    case Component::Kind::number:
      return c.value;
    case Component::Kind::percentage:
      return c.value / 100 * hundred_percent;
    case Component::Kind::none:
      return 0.0;
    case Component::Kind::angle:
      break;
  }
  return std::nullopt;
}

std::optional<double> hue(const Component& c) {
  if (c.kind == Component::Kind::percentage) return std::nullopt;
  return c.kind == Component::Kind::none ? 0.0 : c.value;
}

using Triple = std::array<double, 3>;

std::uint8_t to_byte(double channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

Colour from_srgb(const Triple& srgb, double alpha) {
  return {{to_byte(srgb[0]), to_byte(srgb[1]), to_byte(srgb[2])}, alpha};
}

Triple times(const double (&m)[3][3], const Triple& v) {
  Triple out;
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  return out;
}

// sRGB's transfer function, extended to negative values as CSS extends it.
Triple gamma_encoded(const Triple& linear) {
  Triple out;
  for (int i = 0; i < 3; ++i) {
    const double c = std::abs(linear[i]);
    out[i] =
        std::copysign(c > 0.0031308 ? 1.055 * std::pow(c, 1 / 2.4) - 0.055 : 12.92 * c, linear[i]);
  }
  return out;
}

// CIE XYZ under D65 into linear sRGB.
constexpr double xyz_d65_to_linear_srgb[3][3] = {
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}};

// The Bradford adaptation of XYZ from the D50 white to D65.
constexpr double d50_to_d65[3][3] = {
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124}};

// OKLab into LMS (cube-rooted), and LMS into XYZ under D65.
constexpr double oklab_to_lms[3][3] = {{1, 0.3963377773761749, 0.2158037573099136},
                                       {1, -0.1055613458156586, -0.0638541728258133},
                                       {1, -0.0894841775298119, -1.2914855480194092}};
constexpr double lms_to_xyz_d65[3][3] = {
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}};

Triple lab_to_srgb(double lightness, double a, double b) {
  constexpr double kappa = 24389.0 / 27, epsilon = 216.0 / 24389;
  const double f1 = (lightness + 16) / 116, f0 = a / 500 + f1, f2 = f1 - b / 200;
  const double x = f0 * f0 * f0 > epsilon ? f0 * f0 * f0 : (116 * f0 - 16) / kappa;
  const double y = lightness > kappa * epsilon ? f1 * f1 * f1 : lightness / kappa;
  const double z = f2 * f2 * f2 > epsilon ? f2 * f2 * f2 : (116 * f2 - 16) / kappa;
  const Triple xyz_d50{x * 0.3457 / 0.3585, y, z * (1 - 0.3457 - 0.3585) / 0.3585};
  return gamma_encoded(times(xyz_d65_to_linear_srgb, times(d50_to_d65, xyz_d50)));
}

Triple oklab_to_srgb(double lightness, double a, double b) {
  Triple lms = times(oklab_to_lms, {lightness, a, b});
  for (double& c : lms) c = c * c * c;
  return gamma_encoded(times(xyz_d65_to_linear_srgb, times(lms_to_xyz_d65, lms)));
}

Triple hsl_to_srgb(double hue_degrees, double saturation, double lightness) {
  double h = std::fmod(hue_degrees, 360);
  if (h < 0) h += 360;
  const auto f = [&](double n) {
    const double k = std::fmod(n + h / 30, 12);
    const double a = saturation * std::min(lightness, 1 - lightness);
    return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
  };
  return {f(0), f(8), f(4)};
}

Triple hwb_to_srgb(double hue_degrees, double white, double black) {
  if (white + black >= 1) {
    const double grey = white / (white + black);
    return {grey, grey, grey};
  }
  Triple rgb = hsl_to_srgb(hue_degrees, 1, 0.5);
  for (double& c : rgb) c = c * (1 - white - black) + white;
  return rgb;
}

// The polar forms' chroma and hue as the rectangular a and b.
std::pair<double, double> rectangular(double chroma, double hue_degrees) {
  const double radians = hue_degrees * 3.14159265358979323846 / 180;
  return {chroma * portable::cos(radians), chroma * portable::sin(radians)};
}

// A colour function by its name, with what is between its parentheses.
std::optional<Colour> read_function(std::string_view name, std::string_view inside) {
  const auto args = read_arguments(inside, name == "color");
  if (!args) return std::nullopt;
  const auto alpha = alpha_of(args->alpha);
  if (!alpha) return std::nullopt;
  const Component* c = args->channels.data();
  const auto kinds_match = [&] { return c[0].kind == c[1].kind && c[1].kind == c[2].kind; };
  if (name == "rgb" || name == "rgba") {
    // The legacy form takes three numbers or three percentages.
    if (args->legacy && !kinds_match()) return std::nullopt;
    Triple srgb;
    for (int i = 0; i < 3; ++i) {
      const auto v = scaled(c[i], 255);
      if (!v || c[i].kind == Component::Kind::angle) return std::nullopt;
      srgb[i] = *v / 255;
    }
    return from_srgb(srgb, *alpha);
  }
  if (args->legacy && name != "hsl" && name != "hsla") return std::nullopt;
  if (name == "hsl" || name == "hsla" || name == "hwb") {
    const auto h = hue(c[0]);
    // The legacy form takes percentages, the modern one numbers too.
    if (args->legacy &&
        (c[1].kind != Component::Kind::percentage || c[2].kind != Component::Kind::percentage))
      return std::nullopt;
    const auto s = scaled(c[1], 100), l = scaled(c[2], 100);
    if (!h || !s || !l) return std::nullopt;
    const double second = std::clamp(*s / 100, 0.0, 1.0), third = std::clamp(*l / 100, 0.0, 1.0);
    return from_srgb(
        name == "hwb" ? hwb_to_srgb(*h, second, third) : hsl_to_srgb(*h, second, third), *alpha);
  }
  if (name == "lab" || name == "oklab" || name == "lch" || name == "oklch") {
    const bool ok = name.starts_with("ok"), polar = name.ends_with("ch");
    const double top = ok ? 1 : 100;
    const auto l = scaled(c[0], top);
    const auto second = scaled(c[1], ok ? 0.4 : polar ? 150 : 125);
    const auto third = polar ? hue(c[2]) : scaled(c[2], ok ? 0.4 : 125);
    if (!l || !second || !third) return std::nullopt;
    const double lightness = std::clamp(*l, 0.0, top);
    double a = *second, b = *third;
    if (polar) std::tie(a, b) = rectangular(std::max(*second, 0.0), *third);
    return from_srgb(ok ? oklab_to_srgb(lightness, a, b) : lab_to_srgb(lightness, a, b), *alpha);
  }
  if (name == "color" && (args->space == "srgb" || args->space == "srgb-linear")) {
    Triple rgb;
    for (int i = 0; i < 3; ++i) {
      const auto v = scaled(c[i], 1);
      if (!v || c[i].kind == Component::Kind::angle) return std::nullopt;
      rgb[i] = *v;
    }
    return from_srgb(args->space == "srgb" ? rgb : gamma_encoded(rgb), *alpha);
  }
  return std::nullopt;
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::optional<Colour> read_colour(std::string_view text) {
  text = trimmed(text);
  if (text.starts_with("#")) return read_hex(text.substr(1));
  const std::string lower = lower_case(text);
  if (const std::size_t open = lower.find('('); open != std::string::npos && lower.ends_with(")"))
    return read_function(std::string_view(lower).substr(0, open),
                         std::string_view(lower).substr(open + 1, lower.size() - open - 2));
  if (lower == "transparent") return Colour{{0, 0, 0}, 0};
  const Named* end = std::end(named_colours);
  const Named* found = std::lower_bound(
      std::begin(named_colours), end, lower,
      [](const Named& entry, const std::string& name) { return name.compare(entry.name) > 0; });
  if (found == end || lower != found->name) return std::nullopt;
  return Colour{from_code(found->rgb)};
}

std::string_view unread_colour_form(std::string_view text) {
  const std::string lower = lower_case(trimmed(text));
  if (lower.starts_with("color-mix(")) return "color-mix() is not read";
  if (lower.starts_with("color(") && !read_colour(lower))
    return "color() is read only in the srgb and srgb-linear spaces";
  return {};
}

}  // namespace vexsvg
