// How the reports and refusals give a distance in editor pixels.
#pragma once

#include <string>

namespace vexsvg {

// One decimal, or three significant digits in exponent form from a million pixels on, so that a
// drawing of far-flung points still gets a readable line that fits the message's buffer.
std::string pixels_text(double pixels);

}  // namespace vexsvg
