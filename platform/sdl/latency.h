// Event-to-present latency of the window: from taking in the oldest input not yet shown to the end
// of the first present that shows it. A pointer motion is shown by the next present (the pointer
// is composed at present time); a key, a button press or a wheel notch by the first present after
// it in which the program's drawing changed the screen, so a frame that only hides the pointer
// does not count as the answer. When the environment variable VEX_LATENCY_LOG names a file, each
// figure is appended to it in milliseconds, one per line after the kind of input ("pointer 2.153",
// "answer 1.472"), so that a run driven from outside (the scripts in bench/) can be measured;
// otherwise nothing is recorded. The first present also writes the line "first present at T", T
// being the CLOCK_MONOTONIC time in milliseconds, against which a launcher that read the same clock
// measures the start-up.
#pragma once

namespace platform::sdl {

enum class LatencyInput {
  pointer,  // a motion that moved the pointer
  answer,   // a key, a button press or a wheel notch, answered by the program's drawing
};

// Called by the backend: input was taken in / the screen was presented (`drawn`: the program's
// drawing changed it since the last present) / the program went idle with nothing to show, so
// a press or key before needed no drawing and is not waited for any longer.
void latency_input(LatencyInput input);
void latency_presented(bool drawn);
void latency_idle();

}  // namespace platform::sdl
