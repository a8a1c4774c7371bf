// The viewer's operations. Like the globals in state.h they take no arguments and act on the
// program's state; program_main is the entry that run_program starts.
#pragma once
#include <string_view>

namespace vexview {

void program_main();
// The image program_main loads at start-up, as F1 would, drawing its shape; empty (the
// default): none. It outlives the program's own reset, so that a test can set it before a run.
void set_start_file(std::string_view name);

// Start-up and the loop (viewer_loop.cpp).
void init_mouse();
void install_vga();
void pencil_pointer();  // the pencil shape cursor1 with its hot spot at the tip
void debounce();
void quit();

// The screen (viewer_screen.cpp).
void draw_box();
void labels();

// The shape at the address (plot.cpp).
void plot();
// The beam look's light of the walk at the address, without drawing it again: shown when the
// look is on, taken away when it is off.
void show_walk_light();

// Navigation (navigation.cpp) and the file dialogues (file_dialogues.cpp).
void clear_screen();  // the whole screen in colour 0
void redraw();        // draw_box, then plot
void redraw_view();   // the same after the version-0.10 clearing of the drawing area
void skip();
void skip_back();
void gotoaddr();
void address_up();
void address_down();
void address_right();
void address_left();
void directory();
void load_shape();
// Reads the image from `name` as load_shape does after the prompt (the same messages and keys,
// on the text screen in version 0.10), with no limit on the name's length, and draws it.
void load_file(const char* name);
// The same for the file named on the command line: when it cannot be opened or read, a line
// naming it and the system's reason follows the message.
void load_start_file(const char* name);
void save_font();

}  // namespace vexview
