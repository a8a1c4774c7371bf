// The beam look of a window program: while it is on, the records a program draws on its screen
// are also swept by the beam model into the platform's light layer (platform/light_layer.h), at
// the window's pixel scale, so the window shows their light over the screen; the screen itself,
// and all a program reads back of it, stays the plain drawing. Each program keeps whether the
// look is on; this holds the light deposited since the layer was last cleared.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "beam/beam_path.h"
#include "beam/beam_settings.h"

namespace beam {

// Records strokes as a program draws them with the pen: the pen's position before and after
// each record's step.
class StrokeTrail {
 public:
  // The record's step from the pen position (x0, y0) to where the pen is now.
  void add(int x0, int y0, bool lit, std::uint8_t colour);
  std::span<const Stroke> strokes() const { return strokes_; }

 private:
  std::vector<Stroke> strokes_;
};

// Adds the light of `strokes` to the light shown (one pass of the beam over them, as drawing
// over a picture adds to it) and shows it.
void add_screen_light(std::span<const Stroke> strokes, const Settings& settings = {});
// Takes every light away: the window shows the screen alone again.
void clear_screen_light();

}  // namespace beam
