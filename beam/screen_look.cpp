// The beam look's light over a window program's screen (see screen_look.h).
#include "beam/screen_look.h"

#include <optional>

#include "beam/beam_output.h"
#include "beam/beam_picture.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/light_layer.h"

namespace beam {
namespace {

std::optional<Layer> kept;  // the light shown, or none

}  // namespace

void StrokeTrail::add(int x0, int y0, bool lit, std::uint8_t colour) {
  strokes_.push_back(
      {double(x0), double(y0), double(platform::getx()), double(platform::gety()), lit, colour});
}

void add_screen_light(std::span<const Stroke> strokes, const Settings& settings) {
  int scale = platform::backend().pixel_scale();
  if (scale < 1 || scale > platform::most_light_scale) scale = 1;
  // A layer left over from another scale (a run before, a resized window) starts again.
  if (!kept || kept->scale != scale || platform::light_layer() == nullptr) {
    kept = screen_layer(scale);
  }
  deposit(*kept, strokes, settings);
  platform::set_light_layer(platform::LightLayer{scale, shown(*kept)});
}

void clear_screen_light() {
  kept.reset();
  platform::clear_light_layer();
}

}  // namespace beam
