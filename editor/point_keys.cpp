// Stepping the selection through the shape, and typing a point's numbers: each prompt shows the
// old value, Return alone keeps it, Escape cancels all three, and a number out of range is
// refused with a message and asked for again. x and y are asked and taken as the side panel
// shows positions: from the start point, y growing upwards.
#include "editor/point_keys.h"

#include <cerrno>
#include <cstdlib>

#include "editor/globals.h"
#include "editor/screen.h"
#include "editor/selection.h"
#include "platform/console.h"

namespace vexdraw {

using namespace platform;

namespace {

constexpr std::size_t reply_size = 16;

// A point's number as asked: shown = origin + direction * stored, and the answers taken, in the
// shown numbers (those whose stored value fits the store's 16 bits, or a colour code).
struct Field {
  const char* name;
  long origin, direction;
  long least, most;

  long shown(long stored) const { return origin + direction * stored; }
  long stored(long shown) const { return (shown - origin) * direction; }
};

constexpr long int16_least = -32768, int16_most = 32767;

constexpr Field fields[] = {
    {"x", -start_x, 1, int16_least - start_x, int16_most - start_x},
    {"y", start_y, -1, start_y - int16_most, start_y - int16_least},
    {"color", 0, 1, 0, 15},
};

// Reads `value` anew from a reply; false when the reply was cancelled.
bool ask(const Field& field, int16& value) {
  for (;;) {
    console_printf("%s (%ld): ", field.name, field.shown(value));
    char reply[reply_size];
    if (console_read_line(reply, sizeof reply) == LineResult::cancelled) return false;
    char* end = reply;
    while (*end == ' ') ++end;
    if (*end == '\0') return true;  // Return alone keeps the value
    errno = 0;
    const long number = std::strtol(reply, &end, 10);
    while (*end == ' ') ++end;
    if (*end == '\0' && errno == 0 && number >= field.least && number <= field.most) {
      value = static_cast<int16>(field.stored(number));
      return true;
    }
    console_printf("%s must be a whole number from %ld to %ld.\n", field.name, field.least,
                   field.most);
  }
}

void select_step(int step) {
  const int n = last_vector[current];
  if (n == 0) return;
  const int k = selected_point();
  if (k < 0)
    select_point(step > 0 ? 0 : n - 1);
  else
    select_point((k + step + n) % n);
  redraw();
}

}  // namespace

void select_next_point() { select_step(1); }
void select_previous_point() { select_step(-1); }

// Each prompt in turn; the point changes only when all three were answered.
void retype_point() {
  const int k = selected_point();
  if (k < 0) return;
  int16 values[3] = {vectorlist[current][k][0], vectorlist[current][k][1],
                     vectorlist[current][k][2]};
  bool answered = true;
  for (int i = 0; i < 3 && answered; ++i) answered = ask(fields[i], values[i]);
  if (answered) {
    for (int i = 0; i < 3; ++i) vectorlist[current][k][i] = values[i];
  }
  redraw();
}

}  // namespace vexdraw
