// The beam look of the PNG sheet: each cell's strokes drawn by the beam model (beam/) into a
// light layer as tall as a row of cells, composed over the band's own pixels (frames, labels,
// warning marks) into RGB rows. Each cell is its own small screen: its strokes at the cell's
// scale, the profile's width and the light per pixel as on the screen, so that in the steady
// mode a line shows the same light whatever its cell's scale.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "beam/beam_path.h"
#include "beam/beam_settings.h"
#include "beam/light_layer.h"
#include "g80/colours.h"

namespace vexsheet {

// --look beam, and the model's settings its options give.
extern bool beam_look;
extern beam::Settings beam_settings;

// The strokes of cell `index` in sheet pixels: its pen positions placed in its drawing area and
// rounded to pixels, as the lines look places its lines.
std::vector<beam::Stroke> cell_strokes(int index);

class BeamBand {
 public:
  explicit BeamBand(int width, int most_rows);
  // A band of `rows` rows from sheet row `top`: no light yet.
  void start(int top, int rows);
  // One refresh of cell `index`'s strokes, without persistence.
  void add_cell(int index);
  // The band's palette indices (its width times its rows) through `palette`, plus the light.
  void compose(const std::uint8_t* indices, const std::array<g80::Rgb, 256>& palette);
  const std::uint8_t* row(int y) const;  // sheet row y of the band, RGB

 private:
  beam::Layer layer_;
  int top_ = 0, rows_ = 0;
  std::vector<std::uint8_t> rgb_;
};

}  // namespace vexsheet
