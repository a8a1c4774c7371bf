// The scenario runner and the screen checks of the editor's tests.
#include "scenario.h"

#include <algorithm>
#include <string>

#include "framebuffer.h"
#include "globals.h"
#include "graphics.h"
#include "main_loop.h"

namespace vexdraw::testing {

Outcome run_editor(const Script& script, Options options) {
  return platform::headless::run(script, program_main, options);
}

Script& rest(Script& script, int px, int py, int passes) {
  for (int i = 0; i < passes; ++i) script.mouse(px, py, 0);
  return script;
}

Script& drag(Script& script, int x0, int y0, int x1, int y1, int buttons) {
  // The press is seen by the pass's own poll whichever poll point takes the step before it.
  script.mouse(x0, y0, buttons)
      .mouse(x0, y0, buttons)
      .mouse(x1, y1, buttons)
      .mouse(x1, y1, buttons);
  return rest(script, x1, y1, 2);
}

int pixel(int px, int py) { return platform::framebuffer().at(px, py); }

int count_colour(int x0, int y0, int x1, int y1, int colour) {
  int n = 0;
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) n += pixel(px, py) == colour;
  return n;
}

bool shows_text(int tx, int ty, std::string_view text, int colour) {
  auto& screen = platform::framebuffer();
  const auto saved = screen.pixels;
  const int x1 = std::min(tx + 8 * static_cast<int>(text.size()) - 1, platform::screen_width - 1);
  platform::setfillstyle(platform::SOLID_FILL, 0);
  platform::bar(tx, ty, x1, ty + 7);
  const int saved_colour = platform::getcolor();
  platform::setcolor(colour);
  platform::outtextxy(tx, ty, std::string(text).c_str());
  platform::setcolor(saved_colour);
  bool same = true;
  for (int py = ty; py <= ty + 7; ++py)
    for (int px = tx; px <= x1; ++px)
      same = same && screen.at(px, py) == saved[py * platform::screen_width + px];
  screen.pixels = saved;
  return same;
}

void start_editor() {
  Script script;
  run_editor(rest(script, 600, 390, 2));
}

void set_shape(std::initializer_list<std::array<int, 3>> points) {
  int k = 0;
  for (const auto& p : points) {
    for (int i = 0; i < 3; ++i) vectorlist[current][k][i] = static_cast<int16>(p[i]);
    ++k;
  }
  last_vector[current] = static_cast<int16>(k);
}

}  // namespace vexdraw::testing
