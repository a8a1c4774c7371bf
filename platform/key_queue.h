// The keyboard buffer: key codes waiting to be read by getch, filled by the backend. Bounded like
// the PC's, so a held key repeating while the program is busy cannot grow it without end.
#pragma once

namespace platform {

constexpr int key_queue_capacity = 32;

void push_key(int code);  // dropped when the queue is full
bool key_waiting();
int pop_key();  // precondition: key_waiting()
void clear_keys();

}  // namespace platform
