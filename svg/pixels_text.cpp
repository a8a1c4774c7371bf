// How the reports and refusals give a distance in editor pixels.
#include "svg/pixels_text.h"

#include <cmath>
#include <cstdio>

namespace vexsvg {

std::string pixels_text(double pixels) {
  char text[32];
  std::snprintf(text, sizeof text, std::fabs(pixels) < 1e6 ? "%.1f" : "%.3g", pixels);
  return text;
}

}  // namespace vexsvg
