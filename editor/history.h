// The editor's undo history: the bank and the current shape after each change, so that undo and
// redo can step back and forth over the changes of the bank.
#pragma once
#include <cstddef>

#include "editor/globals.h"

namespace vexdraw {

// The steps kept: older ones are forgotten, so the history holds at most this many banks and one
// more (about 47 KB each).
constexpr std::size_t history_steps = 200;

// Forgets every step: the bank as it is now is where undo stops.
void start_history();
// Called after each pass of the main loop: a bank that differs from the last one recorded is one
// new step (whatever the pass did: a gesture, a key, a load), and forgets the steps undone before.
void record_change();
// The bank as before the last step and the shape that was current before it; false (nothing
// changed) when there is no step left to undo.
bool undo_change();
// The bank and the current shape as after the step undone last; false when there is none.
bool redo_change();

std::size_t undo_steps();  // how many steps undo can go back
std::size_t redo_steps();  // how many undone steps redo can bring back

}  // namespace vexdraw
