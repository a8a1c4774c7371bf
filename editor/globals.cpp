// Definitions and start values of the editor's globals.
#include "editor/globals.h"

#include <cstring>

namespace vexdraw {

// Storage for the editor's state, with one function that puts it back to its start values. The
// shape store is a single bank, and two references give direct access to its parts, so an element
// write and a whole-bank assignment reach the same memory.
g80::Bank bank;
int16 (&vectorlist)[shape_count][max_points][3] = bank.points;
int16 (&last_vector)[shape_count] = bank.counts;
int16 scratchlist[max_points][3];
int16 scratchlast;
int16 current;

int16 color;
int16 grid;
int16 hidden;
int16 all;
int16 rotation;
bool beam_look;
float zoom;

char filename[text_size];
char message[text_size];

mousey::resetRec* z;
mousey::locRec* rodent;

int16 x, y, b, key, oldx, oldy, length;

std::uint8_t transform[record_bytes];

int g_driver, g_mode, g_error;

void reset_globals() {
  bank = g80::Bank{};
  std::memset(scratchlist, 0, sizeof scratchlist);
  scratchlast = 0;
  current = 0;
  color = 1;
  grid = 3;
  hidden = 0;
  all = 0;
  rotation = 0;
  beam_look = false;
  zoom = 1.0f;
  std::strcpy(filename, "No file loaded");
  message[0] = '\0';
  z = nullptr;
  rodent = nullptr;
  x = y = b = key = oldx = oldy = length = 0;
  std::memset(transform, 0, sizeof transform);
  g_driver = g_mode = g_error = 0;
}

}  // namespace vexdraw
