// The beam model on small fixtures: single strokes on small layers, their light read at stated
// pixels and held to the model's own arithmetic (the profile's normal distribution, the sweep's
// time over the length, the settle times at the ends, the saturation and the persistence).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "beam/beam_output.h"
#include "beam/beam_path.h"
#include "beam/beam_picture.h"
#include "beam/beam_settings.h"
#include "beam/light_layer.h"
#include "g80/record.h"

namespace {

using beam::Layer;
using beam::Settings;
using beam::Stroke;

constexpr std::uint8_t white = 63;  // code 63: every level full
constexpr int red = 0;

double sigma_of(const Settings& s) { return s.width / (2 * std::sqrt(2 * std::log(2.0))); }
double units_of(const Settings& s, double light) {
  return light * beam::saturation_units / s.saturation;
}

// A horizontal stroke along row y from column x0 to x1.
Stroke across(int x0, int x1, int y, bool lit = true, std::uint8_t colour = white) {
  return {static_cast<double>(x0),
          static_cast<double>(y),
          static_cast<double>(x1),
          static_cast<double>(y),
          lit,
          colour};
}

Layer drawn(const std::vector<Stroke>& strokes, const Settings& settings, int width = 80,
            int height = 24, int scale = 1) {
  Layer layer(width * scale, height * scale, scale);
  beam::deposit(layer, strokes, settings);
  return layer;
}

// The light in the middle of a lit line, far from its ends: the sweep's time spread along it.
double middle_light(const Settings& s, double speed) {
  return 1.0 / (std::sqrt(2 * M_PI) * sigma_of(s) * speed);
}

TEST(BeamModel, SteadySpeedLightsEveryLengthAlikeAndAFasterBeamLess) {
  struct Case {
    int length;
    double speed;
  };
  for (const Case c : {Case{10, 2}, Case{30, 2}, Case{60, 2}, Case{30, 4}, Case{30, 1}}) {
    SCOPED_TRACE(testing::Message() << c.length << " pixels at " << c.speed);
    Settings s;
    s.speed = c.speed;
    const Layer layer = drawn({across(5, 5 + c.length, 12)}, s);
    const double expected = units_of(s, middle_light(s, c.speed));
    EXPECT_NEAR(layer.at(5 + c.length / 2, 12, red), expected, 2);
  }
  // At the defaults one pass shows about half the saturation: two to four passes reach it.
  const Layer one = drawn({across(5, 45, 12)}, Settings{});
  EXPECT_GT(one.at(25, 12, red), beam::saturation_units / 4);
  EXPECT_LT(one.at(25, 12, red), beam::saturation_units / 2 * 1.2);
  EXPECT_GT(2 * one.at(25, 12, red), beam::saturation_units);
}

TEST(BeamModel, FixedTimeLightsAShorterRecordMore) {
  Settings s;
  s.timing = beam::Timing::fixed;
  s.record_time = 20;
  s.saturation = 10;  // well above every light here, so that none is clamped in the comparison
  int previous = 1 << 30;
  for (const int length : {10, 20, 40}) {
    const Layer layer = drawn({across(5, 5 + length, 12)}, s);
    const int light = layer.at(5 + length / 2, 12, red);
    EXPECT_NEAR(light, units_of(s, middle_light(s, length / s.record_time)), 2) << length;
    EXPECT_LT(light, previous) << length;
    previous = light;
  }
}

TEST(BeamModel, ARecordsEndsAreBrighterThanItsMiddleByTheSettleTime) {
  for (const double settle : {0.0, 0.5, 2.0}) {
    SCOPED_TRACE(settle);
    Settings s;
    s.settle = settle;
    s.saturation = 10;
    const Layer layer = drawn({across(10, 50, 12)}, s);
    const double sigma = sigma_of(s);
    // At an end the sweep gives half its middle light, and the rest there its own.
    const double rest = settle / (2 * M_PI * sigma * sigma);
    const double end = middle_light(s, s.speed) / 2 + rest;
    EXPECT_NEAR(layer.at(10, 12, red), units_of(s, end), 3);
    EXPECT_NEAR(layer.at(50, 12, red), units_of(s, end), 3);
    EXPECT_NEAR(layer.at(30, 12, red), units_of(s, middle_light(s, s.speed)), 2);
  }
}

TEST(BeamModel, OverlappingRecordsAddUpToTheSaturationAndNoFurther) {
  Settings s;
  s.settle = 0;
  s.saturation = 1.6 * middle_light(s, s.speed);  // one pass: 0.625 of the saturation
  const Stroke line = across(10, 50, 12);
  const Layer one = drawn({line}, s), two = drawn({line, line}, s),
              three = drawn({line, line, line}, s);
  const int light = one.at(30, 12, red);
  EXPECT_NEAR(light, beam::saturation_units * 0.625, 2);
  EXPECT_NEAR(two.at(30, 12, red), 2 * light, 1);
  EXPECT_NEAR(three.at(30, 12, red), 3 * light, 1);
  EXPECT_EQ(beam::shown_level(one.at(30, 12, red)), light / 16);
  EXPECT_LT(beam::shown_level(one.at(30, 12, red)), 255);
  EXPECT_EQ(beam::shown_level(two.at(30, 12, red)), 255);
  EXPECT_EQ(beam::shown_level(three.at(30, 12, red)), 255);
  // Where two records meet end to end, their rests add at the shared point.
  s.settle = 1;
  s.saturation = 10;
  const Layer corner = drawn({across(10, 30, 12), across(30, 50, 12)}, s);
  const Layer end = drawn({across(10, 30, 12)}, s);
  EXPECT_NEAR(corner.at(30, 12, red), 2 * end.at(30, 12, red), 2);
}

TEST(BeamModel, ABeamOffRecordTakesItsTimeAndLeavesNothing) {
  const Settings s;
  const Stroke move = across(10, 50, 12, false);
  const Layer layer = drawn({move}, s);
  for (const std::uint16_t v : layer.light) ASSERT_EQ(v, 0);
  EXPECT_DOUBLE_EQ(beam::draw_time(move, s), 40 / s.speed + 2 * s.settle);
  Settings fixed = s;
  fixed.timing = beam::Timing::fixed;
  EXPECT_DOUBLE_EQ(beam::draw_time(move, fixed), fixed.record_time + 2 * s.settle);
}

TEST(BeamModel, RecordsThatAreNotVectorsGetNoStroke) {
  const g80::Record first = g80::compute_record(0, 0, 20, 0, 15, false);
  g80::Record not_vector = g80::compute_record(20, 0, 20, 20, 15, false);
  not_vector[3] = g80::first_invalid_high;
  const g80::Record last = g80::compute_record(20, 0, 20, 20, 15, true);
  const g80::Record after = g80::compute_record(20, 20, 0, 20, 15, false);
  std::vector<std::uint8_t> bytes;
  for (const g80::Record& r : {first, not_vector, last, after})
    bytes.insert(bytes.end(), r.begin(), r.end());
  const std::vector<Stroke> strokes = beam::record_strokes(bytes, 100, 100);
  ASSERT_EQ(strokes.size(), 2u);  // the skipped record moves nothing, the end flag stops the walk
  EXPECT_EQ(strokes[0].x0, 100);
  EXPECT_EQ(strokes[0].y0, 100);
  EXPECT_EQ(strokes[1].x0, strokes[0].x1);
  EXPECT_EQ(strokes[1].y0, strokes[0].y1);
  EXPECT_NE(strokes[1].y1, strokes[1].y0);
  EXPECT_EQ(strokes[0].colour, g80::colour_code_of(15));
  EXPECT_TRUE(strokes[0].lit);
}

TEST(BeamModel, PersistenceMultipliesTheLightEachRefreshUntilItShowsBlack) {
  for (const double p : {0.0, 0.5, 0.9}) {
    SCOPED_TRACE(p);
    Settings s;
    s.persistence = p;
    Layer layer(80, 24);
    const std::vector<Stroke> shape{across(10, 50, 12)};
    beam::refresh(layer, shape, s);
    double expected = layer.at(30, 12, red);
    int refreshes = 0, before = 0;
    while (beam::shown_level(layer.at(30, 12, red)) > 0) {
      ASSERT_LT(++refreshes, 200);
      before = layer.at(30, 12, red);
      beam::refresh(layer, {}, s);
      expected *= p;
      // Each refresh the previous light times p, rounded down.
      const int now = layer.at(30, 12, red);
      EXPECT_LE(now, before * p);
      EXPECT_GT(now, before * p - 1);
      // So at most a unit a refresh below the exact product of the first light.
      EXPECT_LE(now, expected);
      EXPECT_GE(now, expected - refreshes);
    }
    // Black at the first refresh that leaves it under one level (16 units), not before.
    EXPECT_GE(before, 16);
    EXPECT_LT(before * p, 16);
    if (p > 0) {
      EXPECT_GT(refreshes, 1);
    }
    const double start = drawn(shape, s).at(30, 12, red);
    // Drawing again each refresh adds up to the sum of the series, start / (1 - p).
    Layer kept(80, 24);
    for (int i = 0; i < 100; ++i) beam::refresh(kept, shape, s);
    EXPECT_NEAR(kept.at(30, 12, red), std::min(start / (1 - p), 65535.0), 100 * 1.0 + 1);
  }
}

TEST(BeamModel, TheProfilesWidthShowsAcrossALine) {
  for (const double width : {1.5, 3.0, 6.0}) {
    SCOPED_TRACE(width);
    Settings s;
    s.width = width;
    s.saturation = 10;
    constexpr int scale = 8;  // fine enough to see the half height within an eighth of a pixel
    const Layer layer = drawn({across(10, 50, 12)}, s, 80, 24, scale);
    const int column = 30 * scale;
    int peak = 0;
    for (int row = 0; row < layer.height; ++row)
      peak = std::max<int>(peak, layer.at(column, row, red));
    int above_half = 0;
    for (int row = 0; row < layer.height; ++row)
      above_half += layer.at(column, row, red) * 2 >= peak;
    EXPECT_NEAR(static_cast<double>(above_half) / scale, width, 1.5 / scale);
    // Nothing past the reach of the profile, 3.5 standard deviations.
    const double reach = 3.5 * sigma_of(s) + 1.0 / scale;
    for (int row = 0; row < layer.height; ++row) {
      const double distance = std::abs((row + 0.5) / scale - 12.5);
      if (distance > reach) {
        EXPECT_EQ(layer.at(column, row, red), 0) << row;
      }
    }
  }
}

TEST(BeamModel, TheLightOfAPixelIsTheSameAtEveryScale) {
  const Settings s;
  for (const int scale : {1, 2, 3}) {
    const Layer layer = drawn({across(10, 50, 12)}, s, 80, 24, scale);
    // The layer pixel whose centre lies on the line's centre at each scale: odd scales only have
    // one; at 2x the line's centre lies between two rows, each half a layer pixel from it.
    const double offset = scale % 2 == 0 ? 0.5 / scale : 0;
    const double g = std::exp(-offset * offset / (2 * sigma_of(s) * sigma_of(s)));
    EXPECT_NEAR(layer.at(30 * scale + scale / 2, 12 * scale + scale / 2, red),
                units_of(s, middle_light(s, s.speed)) * g, 2)
        << scale;
  }
}

TEST(BeamModel, ColoursAreTheHardwaresLevels) {
  Settings s;
  s.saturation = 10;
  const std::uint8_t code = 0b011001;  // red 1, green 2, blue 1
  const Layer full = drawn({across(10, 50, 12)}, s),
              coloured = drawn({across(10, 50, 12, true, code)}, s);
  const double light = full.at(30, 12, red);
  EXPECT_NEAR(coloured.at(30, 12, 0), light / 3, 1);
  EXPECT_NEAR(coloured.at(30, 12, 1), light * 2 / 3, 1);
  EXPECT_NEAR(coloured.at(30, 12, 2), light / 3, 1);
  const Layer black = drawn({across(10, 50, 12, true, 0)}, s);
  for (const std::uint16_t v : black.light) ASSERT_EQ(v, 0);
}

TEST(BeamOutput, TheLayerComposesOverTheScreenWithoutTouchingIt) {
  constexpr int w = 16, h = 8, scale = 2;
  std::vector<std::uint8_t> screen(w * h, 1);
  screen[3 * w + 5] = 2;
  const std::vector<std::uint8_t> before = screen;
  std::array<g80::Rgb, 256> palette{};
  palette[1] = {10, 20, 30};
  palette[2] = {250, 0, 100};
  Layer layer(w * scale, h * scale, scale);
  // Light by hand: one channel of a pixel at each of four levels.
  const int x = 5 * scale + 1, y = 3 * scale;
  auto light = [&](int px, int py, int c) -> std::uint16_t& {
    return layer.light[(static_cast<std::size_t>(py) * layer.width + px) * 3 + c];
  };
  light(x, y, 0) = 15;        // under one level: nothing
  light(x, y, 1) = 160;       // level 10
  light(x, y, 2) = 4080 * 3;  // past the saturation: 255, and the sum clamped
  light(0, 0, 0) = 4080;      // the saturation over the dark screen colour
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(layer.width) * layer.height * 3, 7);
  beam::compose(screen, w, h, palette, layer, rgb);
  EXPECT_EQ(screen, before);
  const auto at = [&](int px, int py, int c) {
    return rgb[(static_cast<std::size_t>(py) * layer.width + px) * 3 + c];
  };
  EXPECT_EQ(at(x, y, 0), 250);
  EXPECT_EQ(at(x, y, 1), 10);
  EXPECT_EQ(at(x, y, 2), 255);
  EXPECT_EQ(at(0, 0, 0), 255);
  EXPECT_EQ(at(0, 0, 1), 20);
  // Each screen pixel covers scale x scale layer pixels.
  for (int dy = 0; dy < scale; ++dy)
    for (int dx = 0; dx < scale; ++dx) {
      if (5 * scale + dx == x && 3 * scale + dy == y) continue;
      EXPECT_EQ(at(5 * scale + dx, 3 * scale + dy, 0), 250);
      EXPECT_EQ(at(5 * scale + dx, 3 * scale + dy, 2), 100);
    }
  EXPECT_EQ(at(4 * scale + 1, 3 * scale, 0), 10);
  const std::vector<std::uint8_t> alone = beam::shown(layer);
  EXPECT_EQ(alone[(static_cast<std::size_t>(y) * layer.width + x) * 3 + 1], 10);
  EXPECT_EQ(alone[(static_cast<std::size_t>(y) * layer.width + x) * 3 + 0], 0);
  EXPECT_EQ(alone[0], 255);
}

// The present's one pass shows what compose shows and leaves what fade leaves, at every scale.
TEST(BeamOutput, ComposeAndFadeIsComposeThenFade) {
  for (const int scale : {1, 2, 3, 5}) {
    constexpr int w = 24, h = 12;
    std::vector<std::uint8_t> screen(w * h);
    for (std::size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<std::uint8_t>(i % 3);
    std::array<g80::Rgb, 256> palette{};
    palette[1] = {200, 100, 0};
    palette[2] = {0, 50, 250};
    Settings s;
    s.saturation = 0.3;
    Layer two_steps(w * scale, h * scale, scale);
    beam::deposit(two_steps, std::vector<Stroke>{across(2, 20, 5), across(4, 6, 5, true, 0b110011)},
                  s);
    Layer one_pass = two_steps;
    const std::size_t bytes = two_steps.light.size();
    std::vector<std::uint8_t> expected(bytes), got(bytes);
    beam::compose(screen, w, h, palette, two_steps, expected);
    beam::fade(two_steps, 0.7);
    beam::compose_and_fade(screen, w, h, palette, one_pass, 0.7, got);
    EXPECT_EQ(got, expected) << scale;
    EXPECT_EQ(one_pass.light, two_steps.light) << scale;
    EXPECT_NE(expected, std::vector<std::uint8_t>(bytes, 0));
  }
}

// A bank's shape on the screen at 1x and 2x: a move from (100, 100) down to (100, 120), then a
// light red line (red alone, code 0b110000) to (140, 120).
TEST(BeamPicture, AShapeIsDrawnOnTheScreenAtItsScale) {
  g80::Bank bank = g80::Bank::fresh();
  const std::int16_t points[3][3] = {{100, 100, 0}, {100, 120, 0}, {140, 120, 12}};
  for (int k = 0; k < 3; ++k)
    for (int f = 0; f < 3; ++f) bank.points[7][k][f] = points[k][f];
  bank.counts[7] = 3;
  Settings s;
  s.saturation = 10;
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const Layer layer = beam::shape_picture(bank, 7, s, scale);
    EXPECT_EQ(layer.width, 640 * scale);
    EXPECT_EQ(layer.height, 480 * scale);
    // The pixel whose centre lies nearest the line's centre, half a layer pixel off it at 2x.
    const double offset = scale % 2 == 0 ? 0.5 / scale : 0;
    const double g = std::exp(-offset * offset / (2 * sigma_of(s) * sigma_of(s)));
    const int x = 120 * scale + scale / 2, y = 120 * scale + scale / 2;
    EXPECT_NEAR(layer.at(x, y, 0), units_of(s, middle_light(s, s.speed)) * g, 2);
    EXPECT_EQ(layer.at(x, y, 1), 0);
    EXPECT_EQ(layer.at(x, y, 2), 0);
    EXPECT_EQ(layer.at(100 * scale, 110 * scale, 0), 0);  // the move
    EXPECT_EQ(layer.at(120 * scale, 100 * scale, 0), 0);
  }
}

TEST(BeamSettings, EachSettingOutOfItsBoundsIsNamed) {
  EXPECT_EQ(beam::settings_problem(Settings{}), "");
  struct Case {
    double Settings::*field;
    double value;
    const char* named;
  };
  const Case cases[] = {
      {&Settings::speed, 0, "beam speed"},        {&Settings::speed, 1001, "beam speed"},
      {&Settings::speed, NAN, "beam speed"},      {&Settings::record_time, -1, "record time"},
      {&Settings::settle, -0.1, "settle time"},   {&Settings::width, 0.5, "beam width"},
      {&Settings::width, 17, "beam width"},       {&Settings::saturation, 0, "saturation"},
      {&Settings::persistence, 1, "persistence"}, {&Settings::persistence, -0.5, "persistence"},
      {&Settings::width, INFINITY, "beam width"},
  };
  for (const Case& c : cases) {
    Settings s;
    s.*c.field = c.value;
    EXPECT_NE(beam::settings_problem(s).find(c.named), std::string::npos)
        << c.named << " " << c.value << ": " << beam::settings_problem(s);
  }
  Settings edges;
  edges.settle = 0;
  edges.width = 16;
  edges.persistence = 0.99;
  EXPECT_EQ(beam::settings_problem(edges), "");
}

}  // namespace
