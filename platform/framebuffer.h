// The screen memory: 640x480 colour indices and the 16-entry palette they are shown through.
// Drawing writes indices only; a palette change recolours what is already on the screen.
#pragma once
#include <array>
#include <cstdint>

namespace platform {

constexpr int screen_width = 640;
constexpr int screen_height = 480;

struct Rgb {
  std::uint8_t red, green, blue;  // 0..255
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Framebuffer {
  std::array<std::uint8_t, screen_width * screen_height> pixels{};  // row-major colour indices
  std::array<Rgb, 16> palette{};

  std::uint8_t at(int x, int y) const { return pixels[y * screen_width + x]; }
};

// The default 16-colour palette (black, blue, green, cyan, red, magenta, brown, light grey,
// dark grey, light blue, light green, light cyan, light red, light magenta, yellow, white).
const std::array<Rgb, 16>& default_palette();

// The screen and its changed flag, defined in framebuffer.cpp. Use the functions below: they are
// inline because drawing reaches them once per pixel.
extern Framebuffer screen_memory;
extern bool screen_changed;

// Console text waits as cells until the screen is next looked at or drawn on (console.cpp): a
// long listing that wraps past the bottom again and again then paints each cell once, and
// whoever reaches the screen through framebuffer() sees it exactly as if every cell had been
// painted at once.
extern bool console_cells_waiting;
void paint_console_cells();

inline Framebuffer& framebuffer() {
  if (console_cells_waiting) paint_console_cells();
  return screen_memory;
}
bool graphics_active();  // false while the text screen is shown

// Set whenever the framebuffer or palette changes; the backend clears it when it presents.
inline bool screen_dirty() { return screen_changed; }
inline void mark_screen_dirty() { screen_changed = true; }
inline void clear_screen_dirty() { screen_changed = false; }

}  // namespace platform
