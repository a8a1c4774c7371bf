// The deposit of a stroke. The beam's profile is a normal distribution of standard deviation
// sigma (the width over 2.3548, the full width at half height); across the stroke and along it,
// a pixel's light separates into a factor of its distance d from the stroke's line and one of
// its position u along it (from the start, length L):
//   light = G(d/sigma)/sigma * ( (Phi((L-u)/sigma) - Phi(-u/sigma)) / speed
//                               + settle/sigma * (G(u/sigma) + G((u-L)/sigma)) )
// with G the standard normal density and Phi its distribution: the sweep spreads its time evenly
// along the stroke, each settle time rests at one end. A stroke of no length rests its sweep time
// at its start as well. Light past 3.5 sigma (under a fifth of one shown level at the defaults)
// is left out, so a stroke touches only the pixels near it; G and Phi are read from tables.
#include "beam/light_layer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "g80/colours.h"

namespace beam {

namespace {

constexpr double reach = 3.5;  // standard deviations
constexpr int steps = 256;     // table entries per standard deviation
constexpr int table_size = static_cast<int>(2 * reach * steps) + 2;

struct Tables {
  std::array<float, table_size> density;       // G(z) for z = i / steps
  std::array<float, table_size> distribution;  // Phi(z) for z = i / steps - reach
  Tables() {
    for (int i = 0; i < table_size; ++i) {
      const double z = static_cast<double>(i) / steps;
      density[i] = static_cast<float>(std::exp(-z * z / 2) / std::sqrt(2 * M_PI));
      distribution[i] = static_cast<float>(0.5 * std::erfc(-(z - reach) / std::sqrt(2.0)));
    }
  }
  float g(float z) const {  // z >= 0
    const int i = static_cast<int>(z * steps + 0.5f);
    return i < table_size ? density[i] : 0.0f;
  }
  float phi(float z) const {
    const int i = static_cast<int>((z + static_cast<float>(reach)) * steps + 0.5f);
    return i < 0 ? 0.0f : i >= table_size ? 1.0f : distribution[i];
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

void add(std::uint16_t& light, float units) {
  const int sum = light + static_cast<int>(units + 0.5f);
  light = static_cast<std::uint16_t>(sum < most_units ? sum : most_units);
}

// The pixel columns [first, last] of row `y` whose centres lie where `low <= a + b * X <= high`
// for the screen position X of the column's centre, within the layer.
struct Span {
  double first, last;
};
Span solve(const Span& cols, double a, double b, double low, double high) {
  if (std::abs(b) < 1e-12) return a >= low && a <= high ? cols : Span{1, 0};
  double x0 = (low - a) / b, x1 = (high - a) / b;
  if (x0 > x1) std::swap(x0, x1);
  return {std::max(cols.first, x0), std::min(cols.last, x1)};
}

void deposit_stroke(Layer& layer, const Stroke& s, const Settings& settings) {
  const Tables& t = tables();
  const double sigma = settings.width / (2 * std::sqrt(2 * std::log(2.0)));
  const double radius = reach * sigma;
  // Pixel centres lie half a pixel inside the pixel: the stroke runs between its pixels' centres.
  const double ax = s.x0 + 0.5, ay = s.y0 + 0.5, bx = s.x1 + 0.5, by = s.y1 + 0.5;
  const double length = std::hypot(bx - ax, by - ay);
  const double ux = length > 0 ? (bx - ax) / length : 1.0,
               uy = length > 0 ? (by - ay) / length : 0.0;
  const double nx = -uy, ny = ux;
  const double sweep = sweep_time(s, settings);
  // The factors of each term, in units of the layer's light.
  const double to_units = saturation_units / settings.saturation;
  const float sweep_factor = static_cast<float>(length > 0 ? sweep / length : 0.0);  // 1 / speed
  const float rest_factor =
      static_cast<float>((settings.settle + (length > 0 ? 0.0 : sweep)) / sigma);
  const float end_rest = static_cast<float>(settings.settle / sigma);
  const float inv_sigma = static_cast<float>(1 / sigma);
  const g80::Rgb rgb = g80::hardware_rgb(s.colour);
  const float channel[3] = {static_cast<float>(to_units * rgb.red / 255.0),
                            static_cast<float>(to_units * rgb.green / 255.0),
                            static_cast<float>(to_units * rgb.blue / 255.0)};
  if (channel[0] == 0 && channel[1] == 0 && channel[2] == 0) return;
  const double zl = length / sigma;
  const float zlf = static_cast<float>(zl);
  const double pixel = 1.0 / layer.scale;  // screen pixels a layer pixel
  // Rows whose centres lie within the radius of the stroke's box.
  const auto row_of = [&](double screen_y) { return (screen_y - layer.origin_y) / pixel - 0.5; };
  const auto col_of = [&](double screen_x) { return (screen_x - layer.origin_x) / pixel - 0.5; };
  const int top = std::max(0, static_cast<int>(std::ceil(row_of(std::min(ay, by) - radius))));
  const int bottom =
      std::min(layer.height - 1, static_cast<int>(std::floor(row_of(std::max(ay, by) + radius))));
  const Span layer_cols{col_of(std::min(ax, bx) - radius), col_of(std::max(ax, bx) + radius)};
  for (int row = top; row <= bottom; ++row) {
    const double y = layer.origin_y + (row + 0.5) * pixel - ay;
    // d = (X - ax) nx + y ny and u = (X - ax) ux + y uy, each linear in the column.
    Span cols{std::max(layer_cols.first, 0.0),
              std::min(layer_cols.last, static_cast<double>(layer.width - 1))};
    const double x_of_col0 = layer.origin_x + 0.5 * pixel - ax;
    cols = solve(cols, x_of_col0 * nx + y * ny, pixel * nx, -radius, radius);
    cols = solve(cols, x_of_col0 * ux + y * uy, pixel * ux, -radius, length + radius);
    const int first = static_cast<int>(std::ceil(cols.first)),
              last = static_cast<int>(std::floor(cols.last));
    std::uint16_t* out = &layer.light[(static_cast<std::size_t>(row) * layer.width) * 3];
    // Both distances in standard deviations, stepped from column to column.
    const double x_first = x_of_col0 + first * pixel;
    float zd = static_cast<float>((x_first * nx + y * ny) / sigma);
    float zu = static_cast<float>((x_first * ux + y * uy) / sigma);
    const float dzd = static_cast<float>(pixel * nx / sigma),
                dzu = static_cast<float>(pixel * ux / sigma);
    const float middle_from = static_cast<float>(reach), middle_to = static_cast<float>(zl - reach);
    for (int col = first; col <= last; ++col, zd += dzd, zu += dzu) {
      const float across = t.g(std::abs(zd)) * inv_sigma;
      // Away from both ends the sweep's light is its whole time over the length, and no rest
      // reaches: the common case, without the tables of the ends.
      const float along = zu > middle_from && zu < middle_to
                              ? sweep_factor
                              : sweep_factor * (t.phi(zlf - zu) - t.phi(-zu)) +
                                    rest_factor * t.g(std::abs(zu)) +
                                    end_rest * t.g(std::abs(zu - zlf));
      const float light = across * along;
      std::uint16_t* pixel_light = out + col * 3;
      for (int c = 0; c < 3; ++c) add(pixel_light[c], light * channel[c]);
    }
  }
}

}  // namespace

Layer::Layer(int w, int h, int s)
    : width(w), height(h), scale(s), light(static_cast<std::size_t>(w) * h * 3, 0) {}

void Layer::clear() { std::fill(light.begin(), light.end(), 0); }

void deposit(Layer& layer, std::span<const Stroke> strokes, const Settings& settings) {
  for (const Stroke& s : strokes)
    if (s.lit) deposit_stroke(layer, s, settings);
}

std::uint16_t fade_factor(double persistence) {
  return static_cast<std::uint16_t>(std::clamp(persistence * 65536.0, 0.0, 65535.0));
}

void fade(Layer& layer, double persistence) {
  const std::uint16_t factor = fade_factor(persistence);
  if (factor == 0) return layer.clear();
  for (std::uint16_t& v : layer.light)
    v = static_cast<std::uint16_t>((static_cast<std::uint32_t>(v) * factor) >> 16);
}

void refresh(Layer& layer, std::span<const Stroke> strokes, const Settings& settings) {
  fade(layer, settings.persistence);
  deposit(layer, strokes, settings);
}

}  // namespace beam
