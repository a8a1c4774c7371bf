// Event-to-present latency figures (see latency.h).
#include "platform/sdl/latency.h"

#include <SDL.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform::sdl {
namespace {

std::uint64_t pending_since = 0;  // performance counter of the oldest unshown input, 0: none

std::FILE* log_file() {
  static std::FILE* const file = [] {
    const char* path = std::getenv("VEX_LATENCY_LOG");
    return path && *path ? std::fopen(path, "a") : nullptr;
  }();
  return file;
}

double monotonic_ms() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The start-up mark, once, at the end of the first present.
void log_first_present() {
  static bool logged = false;
  if (logged || !log_file()) return;
  logged = true;
  std::fprintf(log_file(), "first present at %.3f\n", monotonic_ms());
  std::fflush(log_file());
}

}  // namespace

void latency_input() {
  if (pending_since == 0 && log_file()) pending_since = SDL_GetPerformanceCounter();
}

void latency_presented() {
  log_first_present();
  if (pending_since == 0) return;
  const double ms = double(SDL_GetPerformanceCounter() - pending_since) * 1000.0 /
                    double(SDL_GetPerformanceFrequency());
  pending_since = 0;
  std::fprintf(log_file(), "%.3f\n", ms);
  std::fflush(log_file());
}

}  // namespace platform::sdl
