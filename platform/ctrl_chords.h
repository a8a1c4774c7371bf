// The Ctrl chords the programs take and the control code each gives, as the PC gives one for
// Ctrl and a letter: undo, redo and save. Ctrl+Shift+Z is the desktop's other redo chord and
// gives what Ctrl+Y gives. The window backend and the browser backend both read this table.
#pragma once
#include <span>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

struct CtrlChord {
  char letter;  // lower case
  bool shift;   // held with Shift
  int code;
  std::string_view name;  // as the docs write it
};

inline constexpr CtrlChord ctrl_chords[] = {
    {'z', false, ctrl('z'), "Ctrl+Z"},
    {'y', false, ctrl('y'), "Ctrl+Y"},
    {'z', true, ctrl('y'), "Ctrl+Shift+Z"},
    {'s', false, ctrl('s'), "Ctrl+S"},
};

// The code of the chord of Ctrl and `letter` (either case), with Shift held or not; 0 when the
// table has no such chord.
constexpr int ctrl_chord_code(char letter, bool shift) {
  const char lower =
      letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  for (const CtrlChord& chord : ctrl_chords) {
    if (chord.letter == lower && chord.shift == shift) return chord.code;
  }
  return 0;
}

}  // namespace platform
