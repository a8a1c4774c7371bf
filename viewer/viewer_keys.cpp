// The viewer's command table: every key and mouse action with its line of the '?' list, and the
// key dispatch that reads it.
#include "viewer/viewer_keys.h"

#include "platform/keyboard.h"
#include "viewer/record_table_view.h"
#include "viewer/state.h"
#include "viewer/viewer.h"
#include "viewer/viewer_key_help.h"
#include "viewer/viewer_settings.h"
#include "viewer/zoom.h"

namespace vexview {

namespace {

using platform::Command;
using platform::no_key;
namespace scan = platform::scan;

void wait_for_key() { platform::wait_for_any_key(); }

// The beam look on or off, for the walk shown now and every drawing after; the screen stays.
void toggle_beam_look() {
  beam_look = !beam_look;
  show_walk_light();
}

// Every command of the viewer's two configurations, in the order of the '?' list. A row with no
// line is named in the line of the row before it, a row of one configuration names it; the right
// button's rows and the wheel are the loop's.
constexpr Command command_rows[] = {
    {"Mouse", "left button", "left button    show the pointer's position (x, y)"},
    {"Mouse", "right click", "right click    right of x 270, by its row from the top:"},
    {"Mouse", "", "               y 0..11 quit, 12..23 flash 'Load',"},
    {"Mouse", "", "               24..35 save the sprite table, 36..47 pause"},
    {"Mouse", "wheel", "wheel          away: zoom in (F6), towards you: zoom out (F5)"},
    {"Keys", "F1", "F1             load a ROM image (a name typed on the console)", scan::F1, true,
     load_shape},
    {"Keys", "F2", "F2             wait for a key", scan::F2, true, wait_for_key, "vexview10"},
    {"Keys", "F3", "F3 / F4 / .    previous / next shape", scan::F3, true, skip_back},
    {"Keys", "F4", "", scan::F4, true, skip},
    {"Keys", ".", "", '.', false, skip},
    {"Keys", "F5", "F5 / F6        zoom out / zoom in", scan::F5, true, zoom_out_key},
    {"Keys", "F6", "", scan::F6, true, zoom_in_key},
    {"Keys", "F7", "F7 / F8        go to an address (typed on the console)", scan::F7, true,
     gotoaddr, "vexview"},
    {"Keys", "F8", "", scan::F8, true, gotoaddr, "vexview"},
    {"Keys", "Up", "Up / Down      address + 1 / - 1", scan::Up, true, address_up},
    {"Keys", "Down", "", scan::Down, true, address_down},
    {"Keys", "Right", "Right / Left   address + 4 / - 4", scan::Right, true, address_right},
    {"Keys", "Left", "", scan::Left, true, address_left},
    {"Keys", "t", "t              the records at the address as a table (Page Down/Up)", 't', false,
     show_record_table},
    {"Keys", "b", "b              the beam look on/off: the walk's beam light over the screen", 'b',
     false, toggle_beam_look},
    {"Keys", "?", "?              this list; any key closes it", '?', false, show_key_help},
    {"Keys", "F9", "F9             quit", scan::F9, true, quit},
    {"Desktop", "vexview FILE", "vexview FILE   load FILE at start-up and draw its first shape",
     no_key, false, nullptr, "vexview"},
    {"Desktop", "vexview10 FILE", "vexview10 FILE load FILE at start-up and draw its first shape",
     no_key, false, nullptr, "vexview10"},
    {"Desktop", "drop a file", "drop a file    load it as F1 does and draw its first shape"},
    {"Desktop", "", "               (an .svg is refused: open it in the editor)"},
    {"Desktop", "close window", "close window   quit (there is nothing to save)"},
};

}  // namespace

void zoom_out_key() {
  zoom_out();
  redraw_view();
}

void zoom_in_key() {
  zoom_in();
  redraw_view();
}

constexpr platform::CommandTable table = {settings::v010 ? "vexview10" : "vexview", command_rows};

const platform::CommandTable& command_table() { return table; }

void dispatch_key() {
  const platform::KeyPress press = platform::read_key_press();
  platform::run_command(table, press.code, press.extended);
}

}  // namespace vexview
