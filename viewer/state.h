// The viewer's global state: the ROM image, the address, the texts, the zoom, the census and the
// sprite table. Everything lives for the whole run; reset_state() puts it back to the values the
// program starts with.
#pragma once
#include <cstdint>
#include <string>

#include "mousey/mousey.h"
#include "viewer/viewer_settings.h"

namespace vexview {

constexpr int text_size = 80;  // filename and message: 79 characters and a terminator
constexpr int colour_codes = 64;

extern std::uint8_t vectorlist[settings::image_size];
extern std::int16_t address;
extern char filename[text_size];
extern char message[text_size];
// The file the image was loaded from, while that file holds the image; empty otherwise.
extern std::string image_file;
// The file named in `filename` looks like a shape bank's text rather than a ROM image; it is
// still shown as one (any bytes can be an image), and the title says what opens it.
extern bool image_is_bank_text;
extern float zoom;
// The beam look: the walk at the address also shown as the beam model sweeps it
// (beam/screen_look.h).
extern bool beam_look;
extern bool colors[colour_codes];       // colour codes seen by the last census
extern std::int16_t vector_count;       // records counted by the last census
extern std::uint8_t sprites[65][8][8];  // [entry][x][y]; nothing ever writes it
extern std::int16_t g_driver, g_mode, g_error;
extern mousey::resetRec* z;     // the answer of the mouse reset
extern mousey::locRec* rodent;  // the last answer of the position query

void reset_state();

}  // namespace vexview
