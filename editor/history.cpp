// The bank document's undo history (bank_document.h) as a list of banks and their animations, one
// per step, with the present one marked. A step is found by comparing the bank and the animations
// with the last ones recorded, so that no edit needs to say that it edited.
#include "editor/bank_document.h"

#include <deque>

#include "editor/globals.h"

namespace vexdraw {

namespace {

struct State {
  g80::Bank bank;
  g80::Animations animations;
  int16 current_before;  // the shape current when the step began: undo returns to it
  int16 current_after;   // the shape current when it ended: redo returns to it
};

std::deque<State> states;  // states[0] is where undo stops; states[present] is the bank now
std::size_t present = 0;
int16 current_seen = 0;  // the current shape after the last pass

}  // namespace

void start_history() {
  states.clear();
  states.push_back({bank, animations(), current, current});
  present = 0;
  current_seen = current;
}

void record_change() {
  if (states.empty()) start_history();
  if (bank != states[present].bank || animations() != states[present].animations) {
    states.erase(states.begin() + static_cast<std::ptrdiff_t>(present) + 1, states.end());
    states.push_back({bank, animations(), current_seen, current});
    if (states.size() > history_steps + 1) states.pop_front();
    present = states.size() - 1;
  }
  current_seen = current;
}

bool undo_change() {
  if (present == 0) return false;
  current = states[present].current_before;
  --present;
  bank = states[present].bank;
  animations() = states[present].animations;
  current_seen = current;
  return true;
}

bool redo_change() {
  if (present + 1 >= states.size()) return false;
  ++present;
  bank = states[present].bank;
  animations() = states[present].animations;
  current = states[present].current_after;
  current_seen = current;
  return true;
}

std::size_t undo_steps() { return present; }

std::size_t redo_steps() { return states.empty() ? 0 : states.size() - 1 - present; }

}  // namespace vexdraw
