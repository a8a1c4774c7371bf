// The editor's whole state: fixed-size globals that live for the run. reset_globals() gives
// every one its start value, so that the program can be started again in the same process.
#pragma once
#include <cstdint>

#include "g80/bank.h"

namespace mousey {
struct resetRec;
struct locRec;
}  // namespace mousey

namespace vexdraw {

using int16 = std::int16_t;

using g80::max_points;
using g80::shape_count;
constexpr int record_bytes = 500;  // the record buffer: 125 records
constexpr int text_size = 80;      // `filename` and `message`

// Where every shape starts: the crossing of the drawing box's axes.
using g80::start_x;
using g80::start_y;

// The shape store, and the names the program knows its parts by: point k of shape s is
// vectorlist[s][k] = (x, y, colour); last_vector[s] is the point count of shape s, 0..100.
extern g80::Bank bank;
extern int16 (&vectorlist)[shape_count][max_points][3];
extern int16 (&last_vector)[shape_count];
extern int16 scratchlist[max_points][3];  // the clipboard
extern int16 scratchlast;                 // the clipboard's point count, 0..100
extern int16 current;                     // the shape being edited, 0..77

// Drawing and display settings.
extern int16 color;     // colour given to line points; 0 makes move points
extern int16 grid;      // 1..4: grid spacing and snapping step 2^grid pixels
extern int16 hidden;    // 1: move points are marked with an X
extern int16 all;       // 1 (with hidden): moves are drawn as yellow lines
extern int16 rotation;  // preview rotation in angle units (1024 to the turn)
extern float zoom;      // preview scale
// The beam look: the G-80 preview also shown as the beam model sweeps it (beam/screen_look.h).
extern bool beam_look;

extern char filename[text_size];  // shown at the foot of the screen
extern char message[text_size];   // every status text is formatted here first

extern mousey::resetRec* z;     // the mouse reset answer
extern mousey::locRec* rodent;  // the latest mouse position answer

// The main loop's position, button and gauge state, kept across passes and shared with the
// gestures: raw position at the top of a pass, snapped inside a gesture.
extern int16 x, y, b, key, oldx, oldy, length;

// The record buffer: the G-80 records of the shape encoded last.
extern std::uint8_t transform[record_bytes];

// The graphics driver and mode asked for, and the platform's answer.
extern int g_driver, g_mode, g_error;

void reset_globals();

}  // namespace vexdraw
