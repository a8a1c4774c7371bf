// The start-up baseline of the window programs: a bare SDL program that opens a window of the
// programs' size, clears it, presents it once and waits to be ended. At the end of that present
// it writes "first present at T" (T in milliseconds on CLOCK_MONOTONIC) to the file named by
// VEX_LATENCY_LOG, as the window backend does, so that bench/startup_time.sh times both alike.
// It asks SDL for what the window backend asks (no OpenGL for the window surface, the software
// renderer up to scale 2; the environment still decides when set), so that the ratio of the
// programs' start-up to its own is what the programs add.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

double monotonic_ms() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The largest integer scale at which 640x480 fits the desktop, as the programs open at.
int fitting_scale() {
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) return 1;
  const int scale = area.w / 640 < area.h / 480 ? area.w / 640 : area.h / 480;
  return scale < 1 ? 1 : scale;
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const int scale = fitting_scale();
  if (scale <= 2) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        640 * scale, 480 * scale, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const char* log = std::getenv("VEX_LATENCY_LOG");
  if (log && *log) {
    if (std::FILE* file = std::fopen(log, "a")) {
      std::fprintf(file, "first present at %.3f\n", monotonic_ms());
      std::fclose(file);
    }
  }
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
