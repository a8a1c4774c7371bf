// The beam look's bands: the layer cleared at each band (one refresh, no persistence), each
// cell's strokes deposited, then composed over the band's pixels.
#include "sheet/beam_band.h"

#include <cmath>
#include <span>

#include "beam/beam_output.h"
#include "sheet/sheet_cells.h"
#include "sheet/sheet_layout.h"

namespace vexsheet {

bool beam_look = false;
beam::Settings beam_settings;

std::vector<beam::Stroke> cell_strokes(int index) {
  const Cell& cell = cells[index];
  const Placement p = place(index);
  const auto at = [](double v) { return static_cast<double>(std::lround(v)); };
  std::vector<beam::Stroke> strokes;
  strokes.reserve(cell.steps.size());
  for (const Step& s : cell.steps)
    strokes.push_back(
        {at(p.x(s.x0)), at(p.y(s.y0)), at(p.x(s.x1)), at(p.y(s.y1)), s.beam, s.colour});
  return strokes;
}

BeamBand::BeamBand(int width, int most_rows)
    : layer_(width, most_rows), rgb_(static_cast<std::size_t>(width) * most_rows * 3) {}

void BeamBand::start(int top, int rows) {
  top_ = top;
  rows_ = rows;
  layer_.origin_y = top;
  layer_.clear();
}

void BeamBand::add_cell(int index) {
  const std::vector<beam::Stroke> strokes = cell_strokes(index);
  beam::deposit(layer_, strokes, beam_settings);
}

void BeamBand::compose(const std::uint8_t* indices, const std::array<g80::Rgb, 256>& palette) {
  const std::size_t pixels = static_cast<std::size_t>(layer_.width) * rows_;
  beam::compose(std::span(indices, pixels), layer_.width, rows_, palette, layer_, rgb_);
}

const std::uint8_t* BeamBand::row(int y) const {
  return &rgb_[static_cast<std::size_t>(y - top_) * layer_.width * 3];
}

}  // namespace vexsheet
