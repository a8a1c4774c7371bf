// What the desktop asks of the editor besides keys and the mouse: a close of its window and a
// file dropped on it, taken at the top of each pass. Before either would throw away a changed
// bank the editor asks "Save changes to NAME? (y/n/Esc)" on the console.
#pragma once

namespace vexdraw {

// At start-up: a close now ends the program at once only while the bank is unchanged.
void start_window_requests();
// A kept close (close_request.h) and then one dropped file: the close quits, the file loads as
// F1 loads it, each after the question when the bank has changed. With several files dropped,
// each pass takes the next; Esc drops them all.
void take_window_requests();

}  // namespace vexdraw
