// Event-to-present latency of the window: from the oldest input event not yet shown to the end
// of the present that shows it. Kept as running figures for benchmarks; when the environment
// variable VEX_LATENCY_LOG names a file, each figure is also appended to it in milliseconds, one
// per line, so that a run driven from outside can be measured.
#pragma once
#include <cstdint>

namespace platform::sdl {

struct LatencyStats {
  unsigned long count = 0;  // presents that followed input
  double total_ms = 0;
  double max_ms = 0;
};

const LatencyStats& latency_stats();
void reset_latency_stats();

// Called by the backend: an input event was taken in / the screen was presented.
void latency_input();
void latency_presented();

}  // namespace platform::sdl
