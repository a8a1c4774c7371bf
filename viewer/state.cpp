// The viewer's global state and its start values.
#include "viewer/state.h"

#include <algorithm>
#include <cstdio>

namespace vexview {

std::uint8_t vectorlist[settings::image_size];
std::int16_t address;
char filename[text_size];
char message[text_size];
std::string image_file;
bool image_is_bank_text;
float zoom;
bool beam_look;
bool colors[colour_codes];
std::int16_t vector_count;
std::uint8_t sprites[65][8][8];
std::int16_t g_driver, g_mode, g_error;
mousey::resetRec* z;
mousey::locRec* rodent;

void reset_state() {
  std::fill(std::begin(vectorlist), std::end(vectorlist), std::uint8_t{0});
  address = 0;
  std::snprintf(filename, sizeof filename, "%s", "No file loaded");
  message[0] = '\0';
  image_file.clear();
  image_is_bank_text = false;
  zoom = 1.0f;
  beam_look = false;
  std::fill(std::begin(colors), std::end(colors), false);
  vector_count = 0;
  std::fill(&sprites[0][0][0], &sprites[0][0][0] + sizeof sprites, std::uint8_t{0});
  g_driver = 0;
  g_mode = 0;
  g_error = 0;
  z = nullptr;
  rodent = nullptr;
}

}  // namespace vexview
