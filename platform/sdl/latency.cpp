// Event-to-present latency figures (see latency.h).
#include "latency.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace platform::sdl {
namespace {

LatencyStats stats;
std::uint64_t pending_since = 0;  // performance counter of the oldest unshown input, 0: none

std::FILE* log_file() {
  static std::FILE* file = [] {
    const char* path = std::getenv("VEX_LATENCY_LOG");
    return path && *path ? std::fopen(path, "a") : nullptr;
  }();
  return file;
}

}  // namespace

const LatencyStats& latency_stats() { return stats; }

void reset_latency_stats() {
  stats = {};
  pending_since = 0;
}

void latency_input() {
  if (pending_since == 0) pending_since = SDL_GetPerformanceCounter();
}

void latency_presented() {
  if (pending_since == 0) return;
  const double ms = double(SDL_GetPerformanceCounter() - pending_since) * 1000.0 /
                    double(SDL_GetPerformanceFrequency());
  pending_since = 0;
  ++stats.count;
  stats.total_ms += ms;
  if (ms > stats.max_ms) stats.max_ms = ms;
  if (std::FILE* file = log_file()) {
    std::fprintf(file, "%.3f\n", ms);
    std::fflush(file);
  }
}

}  // namespace platform::sdl
