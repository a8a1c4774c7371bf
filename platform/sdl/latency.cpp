// Event-to-present latency figures (see latency.h).
#include "platform/sdl/latency.h"

#include <SDL.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform::sdl {
namespace {

// Performance counters of the oldest unshown input of each kind, 0: none.
std::uint64_t pointer_since = 0;
std::uint64_t answer_since = 0;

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

// Appends the time since `since`, after the kind of input, and forgets it.
void log_since(const char* kind, std::uint64_t& since) {
  const double ms =
      double(SDL_GetPerformanceCounter() - since) * 1000.0 / double(SDL_GetPerformanceFrequency());
  since = 0;
  std::fprintf(log_file(), "%s %.3f\n", kind, ms);
  std::fflush(log_file());
}

}  // namespace

void latency_input(LatencyInput input) {
  std::uint64_t& since = input == LatencyInput::pointer ? pointer_since : answer_since;
  if (since == 0 && log_file()) since = SDL_GetPerformanceCounter();
}

void latency_presented(bool drawn) {
  log_first_present();
  if (pointer_since != 0) log_since("pointer", pointer_since);
  if (answer_since != 0 && drawn) log_since("answer", answer_since);
}

void latency_idle() { answer_since = 0; }

}  // namespace platform::sdl
