// Event-to-present latency of the window: from taking in the oldest pointer motion not yet shown
// to the end of the present that shows it. When the environment variable VEX_LATENCY_LOG names a
// file, each figure is appended to it in milliseconds, one per line, so that a run driven from
// outside (bench/window_idle_latency.sh) can be measured; otherwise nothing is recorded.
#pragma once

namespace platform::sdl {

// Called by the backend: input that changes the picture was taken in / the screen was presented.
void latency_input();
void latency_presented();

}  // namespace platform::sdl
