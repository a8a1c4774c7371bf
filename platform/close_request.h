// A request to close the program's window (its close button, the desktop's close key), an input
// beside the keyboard and the mouse. By default a close ends the program at once with status 1,
// as its own quit does. A program that can hold unsaved work names a check of it: while the
// check finds unsaved work, a close is kept for the program to take at a point where it can ask
// what to do (the editor: the top of its loop's pass). So a close that arrives while such a
// program waits inside an operation (a typed name, a "hit any key") is neither lost nor acted on
// in the middle of it: the operation goes on, and the program takes the close once it is over,
// when the check is asked again.
#pragma once

namespace platform {

using UnsavedWorkCheck = bool (*)();

// Names the program's check; nullptr (the start state): every close ends the program at once.
void set_unsaved_work_check(UnsavedWorkCheck check);
bool has_unsaved_work();  // what the check says now; false without one

// From the backend: ends the program with status 1 unless there is unsaved work, in which case
// the close is kept.
void request_close();
bool take_close_request();   // whether a close was kept since the last take; forgets it
void reset_close_request();  // no close kept and no check named

}  // namespace platform
