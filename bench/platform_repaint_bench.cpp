// Benchmarks of the window path: a full-screen repaint of the kind the editor does after every
// operation (clear, frame, both dot grids, axes, 20 text lines), converting one frame for
// presenting (indices through the palette, the pointer composed), both together, and the SDL
// present itself when a display is there.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "backend.h"
#include "far_memory.h"
#include "frame_compose.h"
#include "framebuffer.h"
#include "graphics.h"
#include "mouse_driver.h"
#include "mousey.h"
#include "sdl_backend.h"

namespace {

using namespace platform;

// A display that is never shown, so that graphics can be entered without a window.
class OffscreenBackend final : public Backend {
 public:
  void poll() override {}
  void wait_for_key() override {}
  void delay(unsigned) override {}
  bool display_available() override { return true; }
  [[noreturn]] void exit(int status) override { std::exit(status); }
};

void enter_graphics() {
  static OffscreenBackend offscreen;
  set_backend(&offscreen);
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
}

// The editor's screen: drawing box, coarse grid (57x56 dots, 8 apart), fine grid (228x224 dots,
// 2 apart), axes crossing at (224, 232), and 20 lines of legend and status text.
void editor_like_repaint() {
  setfillstyle(SOLID_FILL, 0);
  bar(0, 0, 639, 479);
  setcolor(15);
  rectangle(0, 4, 458, 460);
  for (int i = 0; i < 228; ++i) {
    for (int j = 0; j < 224; ++j) putpixel(2 + i * 2, 8 + j * 2, 8);
  }
  for (int i = 0; i < 57; ++i) {
    for (int j = 0; j < 56; ++j) putpixel(i * 8, 8 + j * 8, 7);
  }
  setcolor(9);
  line(224, 8, 224, 456);
  line(2, 232, 456, 232);
  setcolor(14);
  char text[40];
  for (int row = 0; row < 20; ++row) {
    std::snprintf(text, sizeof text, "F%-2d legend line %2d", row % 10 + 1, row);
    outtextxy(464, 8 + row * 12, text);
  }
}

// The editor's pointer: the crosshair, shown in the middle of the drawing box.
void show_crosshair() {
  mouse_driver_set_present(true);
  mousey::mReset();
  const FarAddress shape = far_address(mousey::cursor, sizeof mousey::cursor);
  mousey::mGraphCursor(mousey::hsx1, mousey::hsy1, shape.segment, shape.offset);
  mouse_driver_move_to(224, 232);
  mousey::mShow();
}

void BM_EditorRepaint(benchmark::State& state) {
  enter_graphics();
  for (auto _ : state) {
    editor_like_repaint();
    benchmark::DoNotOptimize(framebuffer().pixels.data());
  }
}
BENCHMARK(BM_EditorRepaint)->Unit(benchmark::kMicrosecond);

void BM_ComposeFrame(benchmark::State& state) {
  enter_graphics();
  editor_like_repaint();
  show_crosshair();
  std::vector<std::uint32_t> argb(screen_width * screen_height);
  for (auto _ : state) {
    sdl::compose_frame(framebuffer(), argb.data(), screen_width);
    benchmark::DoNotOptimize(argb.data());
  }
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

void BM_RepaintAndCompose(benchmark::State& state) {
  enter_graphics();
  show_crosshair();
  std::vector<std::uint32_t> argb(screen_width * screen_height);
  for (auto _ : state) {
    editor_like_repaint();
    sdl::compose_frame(framebuffer(), argb.data(), screen_width);
    benchmark::DoNotOptimize(argb.data());
  }
}
BENCHMARK(BM_RepaintAndCompose)->Unit(benchmark::kMicrosecond);

// One present through the window: compose into the streaming texture, copy, present.
void BM_SdlPresent(benchmark::State& state) {
  static std::unique_ptr<sdl::SdlBackend> window = sdl::SdlBackend::open("vexbench");
  if (!window) {
    state.SkipWithError("no display: SDL present not measured");
    return;
  }
  set_backend(window.get());
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  editor_like_repaint();
  show_crosshair();
  for (auto _ : state) window->present_now();
}
BENCHMARK(BM_SdlPresent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
