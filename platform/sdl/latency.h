// Event-to-present latency of the window: from taking in the oldest input not yet shown (a pointer
// motion that moves the pointer, a key, a button press) to the end of the next present. When the
// environment variable VEX_LATENCY_LOG names a file, each figure is appended to it in
// milliseconds, one per line, so that a run driven from outside (the scripts in bench/) can be
// measured; otherwise nothing is recorded. The first present also writes the line
// "first present at T", T being the CLOCK_MONOTONIC time in milliseconds, against which a
// launcher that read the same clock measures the start-up.
#pragma once

namespace platform::sdl {

// Called by the backend: input that changes the picture was taken in / the screen was presented.
void latency_input();
void latency_presented();

}  // namespace platform::sdl
