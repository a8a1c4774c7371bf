// The beam look's cost per frame at the window's 2x scale (a 1280x960 light layer over the
// 640x480 screen): one refresh of a 99-record shape (its light deposited over the previous
// refresh's, faded by the persistence) composed over the screen and faded for the next, and the
// decay of a layer lit all over, composed; and the parts alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "beam/beam_output.h"
#include "beam/beam_path.h"
#include "beam/light_layer.h"
#include "g80/colours.h"
#include "g80/record.h"

namespace {

constexpr int screen_width = 640, screen_height = 480, scale = 2;

// 99 records between 100 random points of the screen, each step at most the longest record
// (254 pixels), in the editor's colours, about one in five a move: the shape's strokes.
std::vector<beam::Stroke> shape_strokes() {
  std::mt19937 random(36);
  std::uniform_int_distribution<int> x_of(0, screen_width - 1), y_of(0, screen_height - 1),
      colour_of(1, 15), move(0, 4);
  int x = screen_width / 2, y = screen_height / 2;
  std::vector<std::uint8_t> bytes;
  const int start_x = x, start_y = y;
  for (int k = 0; k < 99; ++k) {
    int to_x, to_y;
    do {
      to_x = x_of(random);
      to_y = y_of(random);
    } while (g80::vector_length(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                static_cast<std::int16_t>(to_x),
                                static_cast<std::int16_t>(to_y)) > g80::longest_vector);
    const g80::Record r = g80::compute_record(
        static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(to_x),
        static_cast<std::int16_t>(to_y),
        static_cast<std::int16_t>(move(random) == 0 ? 0 : colour_of(random)), k == 98);
    bytes.insert(bytes.end(), r.begin(), r.end());
    x = to_x;
    y = to_y;
  }
  return beam::record_strokes(bytes, start_x, start_y);
}

struct Screen {
  std::vector<std::uint8_t> indices = std::vector<std::uint8_t>(screen_width * screen_height, 0);
  std::array<g80::Rgb, 256> palette{};
  std::vector<std::uint8_t> rgb = std::vector<std::uint8_t>(static_cast<std::size_t>(screen_width) *
                                                            scale * screen_height * scale * 3);
  Screen() {
    for (int i = 0; i < g80::editor_colours; ++i) palette[i] = g80::palette[i].screen;
    for (int y = 0; y < screen_height; y += 16)  // a few lines of the plain drawing under the light
      for (int x = 0; x < screen_width; ++x) indices[y * screen_width + x] = 7;
  }
};

void BM_BeamShapeRefreshAndCompose(benchmark::State& state) {
  const std::vector<beam::Stroke> strokes = shape_strokes();
  beam::Settings settings;
  settings.persistence = 0.5;
  beam::Layer layer(screen_width * scale, screen_height * scale, scale);
  Screen screen;
  for (auto _ : state) {
    beam::deposit(layer, strokes, settings);
    beam::compose_and_fade(screen.indices, screen_width, screen_height, screen.palette, layer,
                           settings.persistence, screen.rgb);
    benchmark::DoNotOptimize(screen.rgb.data());
  }
  state.counters["records"] = static_cast<double>(strokes.size());
}
BENCHMARK(BM_BeamShapeRefreshAndCompose)->Unit(benchmark::kMicrosecond);

// The deposit alone, into a cleared layer.
void BM_BeamShapeDeposit(benchmark::State& state) {
  const std::vector<beam::Stroke> strokes = shape_strokes();
  const beam::Settings settings;
  beam::Layer layer(screen_width * scale, screen_height * scale, scale);
  for (auto _ : state) {
    layer.clear();
    beam::deposit(layer, strokes, settings);
    benchmark::DoNotOptimize(layer.light.data());
  }
}
BENCHMARK(BM_BeamShapeDeposit)->Unit(benchmark::kMicrosecond);

// Every pixel of the layer lit: one refresh with nothing drawn again, composed. The light is
// put back each iteration (outside the timing) so that it never fades to nothing.
void BM_BeamFullScreenDecayAndCompose(benchmark::State& state) {
  beam::Layer layer(screen_width * scale, screen_height * scale, scale);
  Screen screen;
  std::vector<std::uint16_t> lit(layer.light.size());
  for (std::size_t i = 0; i < lit.size(); ++i) lit[i] = static_cast<std::uint16_t>(1000 + i % 4000);
  for (auto _ : state) {
    state.PauseTiming();
    layer.light = lit;
    state.ResumeTiming();
    beam::compose_and_fade(screen.indices, screen_width, screen_height, screen.palette, layer, 0.75,
                           screen.rgb);
    benchmark::DoNotOptimize(screen.rgb.data());
  }
}
BENCHMARK(BM_BeamFullScreenDecayAndCompose)->Unit(benchmark::kMicrosecond);

// The two passes over the whole layer alone: the fade and the composition.
void BM_BeamFade(benchmark::State& state) {
  beam::Layer layer(screen_width * scale, screen_height * scale, scale);
  std::fill(layer.light.begin(), layer.light.end(), 3000);
  for (auto _ : state) {
    beam::fade(layer, 0.999);
    benchmark::DoNotOptimize(layer.light.data());
  }
}
BENCHMARK(BM_BeamFade)->Unit(benchmark::kMicrosecond);

void BM_BeamCompose(benchmark::State& state) {
  beam::Layer layer(screen_width * scale, screen_height * scale, scale);
  std::fill(layer.light.begin(), layer.light.end(), 3000);
  Screen screen;
  for (auto _ : state) {
    beam::compose(screen.indices, screen_width, screen_height, screen.palette, layer, screen.rgb);
    benchmark::DoNotOptimize(screen.rgb.data());
  }
}
BENCHMARK(BM_BeamCompose)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
