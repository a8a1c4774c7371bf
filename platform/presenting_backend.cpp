// The presenting rule shared by the window and browser backends (see presenting_backend.h).
#include "platform/presenting_backend.h"

#include <algorithm>
#include <cmath>

#include "platform/key_queue.h"
#include "platform/xor_picture.h"

namespace platform {

// Both waits run one loop: take input, present if the rule allows, test for the end, then sleep in
// settle. until_due and held_back decide whether a changed screen may go out, and settle sizes its
// sleep by the same two, so the loop wakes when a frame falls due. Both also update the answer and
// hold state when asked.
void PresentingBackend::wait_for_key() {
  before_wait();
  for (;;) {
    take_input();
    present_if_needed();
    if (key_waiting()) return;
    settle(idle_wait_ms());
  }
}

void PresentingBackend::delay(unsigned milliseconds) {
  before_wait();
  const double end = now_ms() + milliseconds;
  for (;;) {
    take_input();
    present_if_needed();
    const double now = now_ms();
    if (now >= end) return;
    // Rounded up, as 0.4 ms cut to 0 would make the loop spin; it sleeps 1 instead.
    settle(unsigned(std::ceil(std::min(end - now, double(idle_wait_ms())))));
  }
}

void PresentingBackend::xor_picture_complete() {
  holding_ = false;
  present_if_needed();
}

void PresentingBackend::answer_input() {
  answering_ = true;
  answer_since_ms_ = now_ms();
}

void PresentingBackend::present_if_needed() {
  if (changed() && until_due() == 0 && !held_back()) present_now();
}

void PresentingBackend::present_now() {
  show_screen();
  presented_ = true;
  last_present_ms_ = now_ms();
}

void PresentingBackend::settle(unsigned longest) {
  double next = longest;
  if (changed()) next = std::min(next, held_back() ? hold_left() : until_due());
  wait_for_input(unsigned(std::ceil(next)));
}

double PresentingBackend::until_due() {
  if (!presented_) return 0;  // the first frame goes out at once
  const double now = now_ms();
  if (answering_) {
    if (now - answer_since_ms_ < present_interval_ms) return 0;
    answering_ = false;
  }
  const double since = now - last_present_ms_;
  return since >= present_interval_ms ? 0 : present_interval_ms - since;
}

bool PresentingBackend::held_back() {
  if (!picture_incomplete()) {
    holding_ = false;
    return false;
  }
  const double now = now_ms();
  // The hold counts from the first call that finds the picture incomplete, which may be settle's,
  // since present_if_needed asks only once until_due gives 0. Later calls keep that start.
  if (!holding_) {
    holding_ = true;
    held_since_ms_ = now;
  }
  return now - held_since_ms_ < longest_hold_ms;
}

double PresentingBackend::hold_left() {
  return std::max(0.0, longest_hold_ms - (now_ms() - held_since_ms_));
}

}  // namespace platform
