// The SDL2 window backend (see sdl_backend.h).
#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/close_request.h"
#include "platform/dropped_files.h"
#include "platform/framebuffer.h"
#include "platform/key_queue.h"
#include "platform/light_layer.h"
#include "platform/mouse_wheel.h"
#include "platform/program.h"
#include "platform/sdl/frame_compose.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/latency.h"
#include "platform/shift_state.h"

namespace platform::sdl {
namespace {

constexpr unsigned idle_wait = 20;  // an idle poll waits this long (ms) for an event

struct ButtonBit {
  std::uint8_t button;
  int bit;
};
constexpr ButtonBit button_bits[] = {
    {SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 4}};

// The largest integer scale at which the 640x480 screen fits the desktop's usable area.
int fitting_scale() {
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) return 1;
  return std::max(1, std::min(area.w / screen_width, area.h / screen_height));
}

// Console text copied to a redirected output goes out; once the output failed (its reader has
// gone) nothing is tried again.
void flush_output() {
  if (!std::ferror(stdout)) std::fflush(stdout);
}

bool set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Whether a desktop is named at all: without one, SDL is not even asked (its probing would
// print complaints of the display libraries on the error stream).
bool display_named() { return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER"); }

// Video drivers that SDL falls back to when there is no display: no screen, no input.
bool displayless(const char* driver) {
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
         std::strcmp(driver, "dummy") == 0;
}

// Why the last open found no display.
std::string& failure() {
  static std::string text;
  return text;
}

}  // namespace

const std::string& SdlBackend::open_failure() { return failure(); }

std::unique_ptr<SdlBackend> SdlBackend::open(const char* title) {
  failure().clear();
  if (!display_named()) return nullptr;
  // The software renderer draws straight into the window's own image. Otherwise SDL would first
  // start OpenGL in a test window to see whether to draw through it instead, which costs about
  // 90 ms of start-up where OpenGL is itself a software one (llvmpipe, as under Xvfb). The
  // environment variable of the same name still decides when set.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Closing the window comes as its close event, which the program may answer with a question;
  // SDL_QUIT then comes only from an interrupt or termination signal, which ends the program.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    failure() = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver(); displayless(driver)) {
    failure() = std::string("SDL fell back to its ") + (driver ? driver : "null") + " video driver";
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<SdlBackend> backend(new SdlBackend);
  if (!backend->create_window(title)) {
    failure() = SDL_GetError();
    return nullptr;  // the destructor closes SDL again
  }
  return backend;
}

bool SdlBackend::create_window(const char* title) {
  const int scale = fitting_scale();
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             screen_width * scale, screen_height * scale,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) return false;
  SDL_SetWindowMinimumSize(window_, screen_width, screen_height);
  // Up to scale 2 the software renderer presents as fast as OpenGL and starts in a fraction of
  // its time (no GL context to make); larger windows are left to SDL's choice, usually the GPU.
  // SDL_RENDER_DRIVER in the environment still decides when set.
  if (scale <= 2) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);  // no vsync: a present must never block a poll
  if (!renderer_) return false;
  SDL_RenderSetLogicalSize(renderer_, screen_width, screen_height);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               screen_width, screen_height);
  if (!texture_) return false;
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SDL_ShowWindow(window_);  // shown only now: making the renderer may have remade the window
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
  take_initial_pointer();
  return true;
}

// A pointer already resting over the window sends no motion until it moves: start from it.
void SdlBackend::take_initial_pointer() {
  SDL_PumpEvents();
  if (SDL_GetMouseFocus() != window_) return;
  int x, y;
  SDL_GetMouseState(&x, &y);
  float lx, ly;
  SDL_RenderWindowToLogical(renderer_, x, y, &lx, &ly);
  move_pointer(int(lx), int(ly));
}

SdlBackend::~SdlBackend() { close(); }

void SdlBackend::close() {
  if (lit_texture_) SDL_DestroyTexture(lit_texture_);
  lit_texture_ = nullptr;
  lit_scale_ = 0;
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

void SdlBackend::exit(int status) {
  close();
  std::exit(status);
}

void SdlBackend::poll() {
  take_input();
  present_if_needed();
  // Console text copied to a redirected output goes out after the present, so that writing a
  // long walk's trace lines does not delay the frame that shows the walk.
  flush_output();
  // The program has work: something to show, a key, or input taken in during this poll or the
  // one before (a pass polls the mouse, then the keyboard, and acts on a button or a move only
  // after both): never sleep then.
  const bool fresh_input = fresh_input_polls_ > 0;
  if (fresh_input) --fresh_input_polls_;
  if (key_waiting() || changed() || fresh_input) return;
  latency_idle();  // the input before, if any, needed nothing drawn
  if (wait_event(idle_wait)) present_if_needed();
}

// Console text copied to a redirected output is flushed before every wait, whatever the pump's
// timing, so that a message is seen while its key is awaited.
void SdlBackend::before_wait() { flush_output(); }

unsigned SdlBackend::idle_wait_ms() const { return idle_wait; }

double SdlBackend::now_ms() {
  return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

void SdlBackend::wait_for_input(unsigned milliseconds) { wait_event(milliseconds); }

void SdlBackend::take_input() {
  const std::uint64_t now = SDL_GetTicks64();
  if (now == last_pump_ms_) return;
  last_pump_ms_ = now;
  SDL_PumpEvents();
  drain();
}

void SdlBackend::drain() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event);
}

bool SdlBackend::wait_event(unsigned milliseconds) {
  SDL_Event event;
  const int got = SDL_WaitEventTimeout(&event, int(milliseconds));
  last_pump_ms_ = SDL_GetTicks64();  // the wait took in every event there was
  if (got == 0) return false;        // time-out or error
  handle(event);
  drain();
  return true;
}

void SdlBackend::set_title(const char* title) { SDL_SetWindowTitle(window_, title); }

// The integer scale the renderer shows the screen at, from the window's size in its pixels.
int SdlBackend::pixel_scale() {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return 1;
  return std::clamp(std::min(width / screen_width, height / screen_height), 1, most_light_scale);
}

void SdlBackend::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      exit_program(1);
    case SDL_WINDOWEVENT:
      handle_window(event.window);
      break;
    case SDL_MOUSEMOTION:
      move_pointer(event.motion.x, event.motion.y);
      fresh_input_polls_ = 2;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      move_pointer(event.button.x, event.button.y);
      set_button(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
      if (event.type == SDL_MOUSEBUTTONDOWN) answer();
      fresh_input_polls_ = 2;
      break;
    case SDL_MOUSEWHEEL:
      add_wheel_notches(wheel_notches(event.wheel));
      answer();
      fresh_input_polls_ = 2;
      break;
    case SDL_KEYUP:
      set_shift_state(shift_flags(event.key.keysym.mod));
      break;
    case SDL_KEYDOWN:
      set_shift_state(shift_flags(event.key.keysym.mod));
      if (is_close_request(event.key.keysym)) {
        request_close();
        break;
      }
      for (int code : key_codes(event.key.keysym)) push_key(code);
      answer();
      fresh_input_polls_ = 2;
      break;
    case SDL_TEXTINPUT:
      for (int code : text_codes(event.text.text)) push_key(code);
      answer();
      fresh_input_polls_ = 2;
      break;
    case SDL_DROPFILE:
      if (event.drop.file != nullptr) add_dropped_file(event.drop.file);
      SDL_free(event.drop.file);
      fresh_input_polls_ = 2;
      break;
    default:
      break;
  }
}

// Closing the window and the desktop's close key (Alt+F4) end the program as its own quit does,
// or, with unsaved work, are kept for the program to ask (close_request.h).
void SdlBackend::handle_window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      request_close();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:  // keys held while another window had the keyboard
      set_shift_state(shift_flags(static_cast<Uint16>(SDL_GetModState())));
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      must_present_ = true;
      break;
    default:
      break;
  }
}

// Positions arrive in logical pixels; those from the letterbox bars lie off the screen.
void SdlBackend::move_pointer(int x, int y) {
  mouse_driver_move_to(std::clamp(x, 0, screen_width - 1), std::clamp(y, 0, screen_height - 1));
  if (!same_pointer(pointer_view(), shown_pointer_)) latency_input(LatencyInput::pointer);
}

// A press, a key or a wheel notch: the program answers it by drawing, and the frames that show
// the answer go out at once.
void SdlBackend::answer() {
  answer_input();
  latency_input(LatencyInput::answer);
}

void SdlBackend::set_button(std::uint8_t button, bool down) {
  for (const ButtonBit& b : button_bits) {
    if (b.button == button) buttons_ = down ? (buttons_ | b.bit) : (buttons_ & ~b.bit);
  }
  mouse_driver_set_buttons(buttons_);
}

bool SdlBackend::changed() const {
  return must_present_ || screen_dirty() || !same_pointer(pointer_view(), shown_pointer_);
}

SDL_Texture* SdlBackend::lit_texture(int scale) {
  if (lit_texture_ && lit_scale_ == scale) return lit_texture_;
  if (lit_texture_) SDL_DestroyTexture(lit_texture_);
  lit_texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   screen_width * scale, screen_height * scale);
  lit_scale_ = lit_texture_ ? scale : 0;
  if (lit_texture_) SDL_SetTextureScaleMode(lit_texture_, SDL_ScaleModeNearest);
  return lit_texture_;
}

void SdlBackend::show_screen() {
  const PointerView pointer = pointer_view();
  const bool drawn = screen_dirty();
  const LightLayer* light = light_layer();
  SDL_Texture* shown = light ? lit_texture(light->scale) : nullptr;
  void* pixels;
  int pitch;
  if (shown == nullptr) {
    shown = texture_;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      compose_frame(framebuffer(), static_cast<std::uint32_t*>(pixels),
                    pitch / int(sizeof(std::uint32_t)));
      SDL_UnlockTexture(texture_);
    }
  } else if (SDL_LockTexture(shown, nullptr, &pixels, &pitch) == 0) {
    compose_lit_frame(framebuffer(), *light, static_cast<std::uint32_t*>(pixels),
                      pitch / int(sizeof(std::uint32_t)));
    SDL_UnlockTexture(shown);
  }
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, shown, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  clear_screen_dirty();
  shown_pointer_ = pointer;
  must_present_ = false;
  latency_presented(drawn);
}

}  // namespace platform::sdl
