// The XOR lines on the screen and the erases that wait for their redraw (see xor_picture.h).
#include "platform/xor_picture.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

struct XorLine {
  int x1, y1, x2, y2, colour;
  bool operator==(const XorLine&) const = default;
};

// A band or a cross-hair is one or two lines; more than this many at once are not tracked.
constexpr std::size_t most_lines = 8;

std::array<XorLine, most_lines> shown{};
std::size_t shown_count = 0;
int waiting_erases = 0;
bool first_drawing = false;   // XOR mode entered, the picture not yet erased once
std::size_t whole_count = 0;  // the lines of a whole picture, as the program told; 0: not told

void forget() {
  shown_count = 0;
  waiting_erases = 0;
  first_drawing = false;
  whole_count = 0;
}

}  // namespace

bool note_xor_line(int x1, int y1, int x2, int y2, int colour) {
  const XorLine line{x1, y1, x2, y2, colour};
  const bool line_was_waited_for = waiting_erases > 0;
  auto* const end = shown.begin() + shown_count;
  auto* const found = std::find(shown.begin(), end, line);
  if (found != end) {  // drawn again: erased
    std::copy(found + 1, end, found);
    --shown_count;
    ++waiting_erases;
    first_drawing = false;
    return false;
  }
  if (shown_count == most_lines) {  // not a band or a cross-hair: never hold presents for it
    forget();
    return true;
  }
  shown[shown_count++] = line;
  if (waiting_erases > 0) --waiting_erases;
  if (whole_count != 0) return shown_count == whole_count;
  return waiting_erases == 0 && !first_drawing && line_was_waited_for;
}

void xor_mode_changed(bool xor_mode) {
  forget();
  first_drawing = xor_mode;
}

void xor_picture_lines(int count) {
  whole_count = std::size_t(std::clamp(count, 0, int(most_lines)));
}

bool picture_incomplete() {
  if (whole_count != 0) return shown_count != whole_count;
  return first_drawing || waiting_erases > 0;
}

void reset_xor_picture() { forget(); }

}  // namespace platform
