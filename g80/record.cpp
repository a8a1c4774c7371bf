// Encoding of two consecutive shape points into one G-80 vector record.
#include "g80/record.h"

#include <cmath>
#include <cstdlib>

namespace g80 {

namespace {

// Differences of magnitudes: for the drawing area's non-negative coordinates, the vector from Q
// back to P.
int adjacent(std::int16_t px, std::int16_t qx) { return std::abs(px) - std::abs(qx); }

}  // namespace

double vector_length(std::int16_t px, std::int16_t py, std::int16_t qx, std::int16_t qy) {
  const double adj = adjacent(px, qx);
  const double opp = adjacent(py, qy);
  return std::sqrt(opp * opp + adj * adj);
}

Record compute_record(std::int16_t px, std::int16_t py, std::int16_t qx, std::int16_t qy,
                      std::int16_t colour, bool last) {
  return record_of_differences(adjacent(px, qx), adjacent(py, qy), colour, last);
}

Record record_of_differences(int adj_pixels, int opp_pixels, std::int16_t colour, bool last) {
  const double adj = adj_pixels;
  const double opp = opp_pixels;
  const double theta = (opp == 0 && adj == 0) ? 0.0 : std::atan2(opp, adj);
  const double length = std::sqrt(opp * opp + adj * adj);
  const double a = (encoder_pi * 3 / 2 + theta) / (2 * encoder_pi) * 1024;
  const int angle = static_cast<int>(a);

  Record record{};
  record[0] = CLUT[static_cast<unsigned>(colour) & 0x0F];
  if (record[0] != 0) record[0] |= beam_on;
  if (last) record[0] |= end_flag;
  record[1] = static_cast<std::uint8_t>((static_cast<int>(length) + 1) % 256);
  record[2] = static_cast<std::uint8_t>(angle & 0xFF);
  record[3] = static_cast<std::uint8_t>((angle & 0x300) >> 8);
  return record;
}

}  // namespace g80
