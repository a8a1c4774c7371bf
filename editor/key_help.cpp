// The editor's key and mouse list, as data: one line each, the '@' line in 1.7 only.
#include "editor/key_help.h"

#include "editor/editor_settings.h"

namespace vexdraw {

namespace {

// The help text is a constant table that is filtered for the build and handed to the overlay. Each
// entry pairs a display line with a flag saying whether it depends on the turned copy. The list is
// built afresh at each call, so nothing is kept between showings.
struct HelpLine {
  platform::OverlayLine line;
  // Entries that leave this out are shown in either configuration.
  bool turned_copy_only = false;
};

// The order here is the order on the screen, and an empty text gives a blank line between groups.
// A true inside the inner braces belongs to the OverlayLine and marks a heading; one after them
// sets turned_copy_only, as on the '@' line. Descriptions start at column 15, counted from 0. The
// whole list has to fit overlay_line_room(), so a new line takes up some of that room.
constexpr HelpLine help_lines[] = {
    {{settings::version_16 ? "vexdraw16: keys and mouse" : "vexdraw: keys and mouse", true}},
    {{""}},
    {{"Mouse", true}},
    {{"left drag      in the box: a line point, from the last point"}},
    {{"right drag     in the box: a move point"}},
    {{"left button    right of the box: the colour under the pointer"}},
    {{"Ctrl+left      in the box: drag the nearest point (a click selects it)"}},
    {{"Shift+left     on a vector: insert a line point (Shift+right: a move)"}},
    {{"Ctrl+right     on a point: delete it (never the start point)"}},
    {{"Ctrl+left      right of the box: that colour to the selected point"}},
    {{""}},
    {{"Keys", true}},
    {{"F1 / F2        load / save the bank (a name typed on the console)"}},
    {{"F3 / F4        previous / next shape"}},
    {{"F5 / F6        grid - / grid +"}},
    {{"F7             erase the last point, keeping the start point"}},
    {{"Delete         remove the last point"}},
    {{"F8             delete the shape"}},
    {{"F10            erase all shapes"}},
    {{"Left / Right   turn the preview by 10"}},
    {{"space          test G-80: encode the shape and preview it"}},
    {{"e              export the shape's G-80 bytes to a file"}},
    {{"t              the shape's records as a table (Page Down / Page Up)"}},
    {{"c / p          copy / paste the shape"}},
    {{"o              set the origin"}},
    {{"h / a          un/hide moves / all moves"}},
    {{".              reset the shape (the screen keeps it until a redraw)"}},
    {{"@              shape 0, turned, into the next shape"}, true},
    {{"Tab            select the next point of the shape"}},
    {{"Shift+Tab      select the previous point"}},
    {{"n              type the selected point's x, y and colour"}},
    {{"Ctrl+Z         undo"}},
    {{"Ctrl+Y         redo (also Ctrl+Shift+Z)"}},
    {{"Ctrl+S         save the bank to its file in the title (none: as F2)"}},
    {{"?              this list; any key closes it"}},
    {{"F9             quit at once, without asking"}},
    {{""}},
    {{"Desktop", true}},
    {{settings::version_16 ? "vexdraw16 FILE load FILE at start-up, as F1 does"
                           : "vexdraw FILE   load FILE at start-up, as F1 does"}},
    {{"drop a file    load it as F1 does"}},
    {{"drop an .svg   it becomes the current shape, as vexsvg makes it"}},
    {{"close window   quit; with a changed bank it asks first:"}},
    {{"               Save changes to NAME? (y/n/Esc)"}},
    {{"               y saves and quits, n quits, Esc goes on editing"}},
    {{"               (before a drop: y saves and loads, n loads)"}},
};

}  // namespace

std::vector<platform::OverlayLine> key_help_lines() {
  std::vector<platform::OverlayLine> lines;
  for (const HelpLine& help : help_lines) {
    // The same setting decides whether the key tables accept '@', so the list and the keys agree:
    // without the turned copy this one line is dropped and the others close up.
    if (!help.turned_copy_only || settings::has_turned_copy) lines.push_back(help.line);
  }
  return lines;
}

void show_key_help() { platform::show_overlay(key_help_lines()); }

}  // namespace vexdraw
