// Hooks between the platform's own parts and its backends: switching between the text screen
// and the graphics screen, the console's text cursor and capture, and putting every part back
// to its start state so that scenario runs in one process do not see each other.
#pragma once
#include <string>

namespace platform {

// Clears the screen memory to colour 0, restores the default palette and homes the console
// cursor; `graphics` tells whether the graphics screen or the text screen is now shown.
void switch_screen(bool graphics);

// True while no backend is installed: the console then uses the standard streams only.
bool standard_streams_only();

void console_home();
// While set, console text is appended here instead of going to standard output.
void console_capture(std::string* sink);

void reset_framebuffer();
void reset_graphics();
void reset_console();
void reset_mouse_driver();
void reset_far_memory();
// All of the above and the key queue.
void reset_platform();

}  // namespace platform
