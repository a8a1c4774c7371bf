// In-process benchmarks of the programs' own redraws: the editor's full redraw at grid 1 (the
// densest dot grid) with an empty and with a full shape, the conversion of its frame for
// presenting (pointer composed, indices to ARGB8888), both together, and one SDL present of it
// when a display is there; the viewer's redraw of the all-zero image at address 0 (5000 records,
// one trace line each through the on-screen console).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "editor/globals.h"
#include "editor/mouse.h"
#include "editor/screen.h"
#include "editor/store.h"
#include "mousey/mousey.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/framebuffer.h"
#include "platform/mouse_driver.h"
#include "platform/platform_state.h"
#include "platform/sdl/frame_compose.h"
#include "platform/sdl/sdl_backend.h"
#include "viewer/state.h"
#include "viewer/viewer.h"

namespace {

using namespace platform;

// A display that is never shown: graphics and the screen console work, nothing is presented.
class OffscreenDisplay final : public Backend {
 public:
  void poll() override {}
  void wait_for_key() override {}
  void delay(unsigned) override {}
  bool display_available() override { return true; }
  [[noreturn]] void exit(int) override { std::abort(); }
};

OffscreenDisplay offscreen;
std::string console_text;  // console text goes here instead of a redirected standard output

void fresh_platform(Backend& display) {
  reset_platform();
  set_backend(&display);
  console_capture(&console_text);
  mouse_driver_set_present(true);
}

// The editor after its start-up, at grid 1 with the pointer in the drawing box; `points` points
// in the current shape, lines of every colour with a move point every fourth, moves marked and
// joined so that every part of the shape is drawn.
void editor_at_grid_1(Backend& display, int points) {
  fresh_platform(display);
  vexdraw::reset_globals();
  vexdraw::clear_all();
  vexdraw::init_mouse();
  vexdraw::install_vga();
  vexdraw::grid = 1;
  vexdraw::hidden = 1;
  vexdraw::all = 1;
  for (int k = 0; k < points; ++k) {
    vexdraw::int16* p = vexdraw::vectorlist[vexdraw::current][k];
    p[0] = static_cast<vexdraw::int16>(8 + (k * 37) % 432);
    p[1] = static_cast<vexdraw::int16>(16 + (k * 53) % 432);
    p[2] = static_cast<vexdraw::int16>(k % 4 == 3 ? 0 : 1 + k % 15);
  }
  vexdraw::last_vector[vexdraw::current] = static_cast<vexdraw::int16>(points);
  vexdraw::redraw();
  mousey::mShow();
  mouse_driver_move_to(224, 232);
}

void BM_EditorRedraw(benchmark::State& state) {
  editor_at_grid_1(offscreen, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    vexdraw::redraw();
    benchmark::DoNotOptimize(framebuffer().pixels.data());
  }
}
BENCHMARK(BM_EditorRedraw)->ArgName("points")->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_FrameCompose(benchmark::State& state) {
  editor_at_grid_1(offscreen, 100);
  std::vector<std::uint32_t> argb(screen_width * screen_height);
  for (auto _ : state) {
    sdl::compose_frame(framebuffer(), argb.data(), screen_width);
    benchmark::DoNotOptimize(argb.data());
  }
}
BENCHMARK(BM_FrameCompose)->Unit(benchmark::kMicrosecond);

// The work of one editor repaint before SDL takes over: the redraw and its conversion.
void BM_EditorRedrawAndCompose(benchmark::State& state) {
  editor_at_grid_1(offscreen, static_cast<int>(state.range(0)));
  std::vector<std::uint32_t> argb(screen_width * screen_height);
  for (auto _ : state) {
    vexdraw::redraw();
    sdl::compose_frame(framebuffer(), argb.data(), screen_width);
    benchmark::DoNotOptimize(argb.data());
  }
}
BENCHMARK(BM_EditorRedrawAndCompose)
    ->ArgName("points")
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);

// One present of the editor's screen through the window: conversion into the streaming texture,
// clear, copy, present. Wall time: most of it is the X server's copy.
void BM_SdlPresent(benchmark::State& state) {
  static const std::unique_ptr<sdl::SdlBackend> window = sdl::SdlBackend::open("vexbench");
  if (!window) {
    state.SkipWithError("no display: SDL present not measured");
    return;
  }
  editor_at_grid_1(*window, 100);
  for (auto _ : state) window->present_now();
}
BENCHMARK(BM_SdlPresent)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The viewer after its start-up on the all-zero image at address 0, redrawn as an arrow key does.
void BM_ViewerRedrawAllZero(benchmark::State& state) {
  fresh_platform(offscreen);
  vexview::reset_state();
  vexview::init_mouse();
  vexview::install_vga();
  vexview::draw_box();
  mousey::mShow();
  for (auto _ : state) {
    console_text.clear();
    vexview::redraw();
    benchmark::DoNotOptimize(framebuffer().pixels.data());
  }
  state.counters["trace_lines"] =
      static_cast<double>(std::count(console_text.begin(), console_text.end(), '\n'));
}
BENCHMARK(BM_ViewerRedrawAllZero)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
