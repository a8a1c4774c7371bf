// Keyboard and timing of the graphical programs. Keys arrive as PC codes: printable characters
// by their code; Return 13, Backspace 8, Escape 27, Tab 9, Ctrl+S 19, Ctrl+Y 25, Ctrl+Z 26;
// F1..F10, the arrows, Page Up, Page Down, Delete and Shift+Tab as 0 followed by the scan code
// (F1..F10 = 59..68, Up 72, Page Up 73, Left 75, Right 77, Down 80, Page Down 81, Delete 83,
// Shift+Tab 15).
#pragma once
#include <string_view>

namespace platform {

namespace scan {
constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67,
              F10 = 68;
constexpr int Up = 72, PageUp = 73, Left = 75, Right = 77, Down = 80, PageDown = 81, Delete = 83;
constexpr int ShiftTab = 15;  // the PC's code of Tab held with Shift
}  // namespace scan

// The control code of Ctrl and a lower-case letter, as the PC gives it: Ctrl+A 1 .. Ctrl+Z 26.
constexpr int ctrl(char letter) { return letter - 'a' + 1; }

int kbhit();  // non-zero when a key code is waiting; a poll point (events are pumped)
int getch();  // next key code without echo; waits for one
// Waits for one key and drops it, both codes of an extended key: a "press any key" wait that
// leaves no scan code behind for the next reader to take as a character.
void wait_for_any_key();
// Waits for one of the keys of `answers` (letters in either case, control codes such as Escape
// as they are) and returns it, letters in lower case; every other key is dropped, both codes of
// an extended key: a question's answer.
int wait_for_answer(std::string_view answers);
void delay(unsigned milliseconds);

}  // namespace platform
