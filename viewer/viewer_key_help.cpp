// The viewer's key and mouse list, as data: one line each, with the lines of the keys that only
// one configuration has.
#include "viewer/viewer_key_help.h"

#include "viewer/viewer_settings.h"

namespace vexview {

namespace {

// Keeps the viewer's help text as one constant table and hands the rows that fit the running build
// to the platform's overlay. A row pairs a display line with a build tag; key_help_lines walks the
// table in order and collects the lines whose tag in_this_build accepts, and show_key_help shows
// the result. Nothing is kept between calls.
enum class Only { both, v020, v010 };

struct HelpLine {
  platform::OverlayLine line;
  Only only = Only::both;
};

// A row without a tag appears in both builds. Where only the wording differs, as in the title, the
// row picks its text by settings::v010 instead.
constexpr HelpLine help_lines[] = {
    {{settings::v010 ? "vexview10: keys and mouse" : "vexview: keys and mouse", true}},
    {{""}},
    {{"Mouse", true}},
    {{"left button    show the pointer's position (x, y)"}},
    {{"right click    right of x 270, by its row from the top:"}},
    {{"               y 0..11 quit, 12..23 flash 'Load',"}},
    {{"               24..35 save the sprite table, 36..47 pause"}},
    {{"wheel          away: zoom in (F6), towards you: zoom out (F5)"}},
    {{""}},
    {{"Keys", true}},
    {{"F1             load a ROM image (a name typed on the console)"}},
    {{"F2             wait for a key"}, Only::v010},
    {{"F3 / F4 / .    previous / next shape"}},
    {{"F5 / F6        zoom out / zoom in"}},
    {{"F7 / F8        go to an address (typed on the console)"}, Only::v020},
    {{"Up / Down      address + 1 / - 1"}},
    {{"Right / Left   address + 4 / - 4"}},
    {{"t              the records at the address as a table (Page Down/Up)"}},
    {{"?              this list; any key closes it"}},
    {{"F9             quit"}},
    {{""}},
    {{"Desktop", true}},
    {{settings::v010 ? "vexview10 FILE load FILE at start-up and draw its first shape"
                     : "vexview FILE   load FILE at start-up and draw its first shape"}},
    {{"drop a file    load it as F1 does and draw its first shape"}},
    {{"               (an .svg is refused: open it in the editor)"}},
    {{"close window   quit (there is nothing to save)"}},
};

// With settings::v010 true, a v010 row gives true == true and stays, while a v020 row gives false
// == true and is dropped; with it false, both results turn round.
bool in_this_build(Only only) {
  return only == Only::both || (only == Only::v010) == settings::v010;
}

}  // namespace

std::vector<platform::OverlayLine> key_help_lines() {
  std::vector<platform::OverlayLine> lines;
  for (const HelpLine& help : help_lines) {
    if (in_this_build(help.only)) lines.push_back(help.line);
  }
  return lines;
}

void show_key_help() { platform::show_overlay(key_help_lines()); }

}  // namespace vexview
