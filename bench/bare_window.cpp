// The start-up baseline of the window programs: a bare SDL program that does the first-frame work
// the window backend does, and nothing of the programs: it opens a resizable window of the
// programs' size, a renderer with the 640x480 logical size at integer scale, and a streaming
// texture with nearest scaling; fills the texture from 640x480 colour indices through a 16-colour
// palette, clears, copies the texture scaled into the window, presents once and waits to be
// ended. At the end of that present it writes "first present at T" (T in milliseconds on
// CLOCK_MONOTONIC) to the file named by VEX_LATENCY_LOG, as the window backend does, so that
// bench/startup_time.sh times both alike. It asks SDL for what the window backend asks (no OpenGL
// for the window surface, the software renderer up to scale 2; the environment still decides when
// set), so that the ratio of the programs' start-up to its own is what the programs add.
#include <SDL.h>
#include <time.h>

#include <array>
#include <cstdint>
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

// The screen the first frame shows: colour indices, black but for a bar, and a palette.
std::array<std::uint8_t, 640 * 480> indices;
constexpr std::array<std::uint32_t, 16> palette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};

// The frame converted into the locked texture, as the backend converts its screen.
void fill(SDL_Texture* texture) {
  void* pixels;
  int pitch;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < 480; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    for (int x = 0; x < 640; ++x) row[x] = palette[indices[y * 640 + x] & 15];
  }
  SDL_UnlockTexture(texture);
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const int scale = fitting_scale();
  if (scale <= 2) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_Window* window = SDL_CreateWindow(
      "bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale, 480 * scale,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  SDL_RenderSetLogicalSize(renderer, 640, 480);
  SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 640, 480);
  if (!texture) return 1;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  SDL_ShowWindow(window);
  for (int y = 200; y < 280; ++y)
    for (int x = 100; x < 540; ++x) indices[y * 640 + x] = 14;
  fill(texture);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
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
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
