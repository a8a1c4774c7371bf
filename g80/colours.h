// The editor's colours both ways: the colour table CLUT from an editor colour (a palette index)
// to the record's 6-bit colour code, its inverse, the colours the editor's screen shows for its
// indices with their names, and the colour the hardware shows for a code. The hardware takes
// each code as two bits each of red, green and blue, so two of the editor's colours look
// different there than on the editor's screen; their names say so where a sheet lists them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace g80 {

constexpr int editor_colours = 16;
constexpr int colour_codes = 64;  // a record's colour code is 6 bits

// Editor colour (palette index 0..15) to the record's colour bits 6..1, as the record's first
// byte holds them: the colour code shifted left by one.
constexpr std::array<std::uint8_t, editor_colours> CLUT = {
    0x00, 0x04, 0x10, 0x14, 0x40, 0x44, 0x50, 0x54, 0x2A, 0x06, 0x18, 0x1E, 0x60, 0x66, 0x74, 0x7E};

// The colour code (0..63) that editor colour `colour` encodes to.
constexpr std::uint8_t colour_code_of(int colour) { return CLUT[colour & 0x0F] >> 1; }

// The editor colour that encodes to `code`, or -1 for a code that none gives.
constexpr int editor_colour_of(std::uint8_t code) {
  for (int i = 0; i < editor_colours; ++i)
    if (colour_code_of(i) == code) return i;
  return -1;
}

// Two bits of a colour code (0..3): red, green or blue.
enum class Channel { red = 4, green = 2, blue = 0 };
constexpr int level(std::uint8_t code, Channel channel) {
  return (code >> static_cast<int>(channel)) & 3;
}

// The editor colour from `first` on whose code is nearest `code`: the least sum of the
// differences of the three levels, ties to the lower index.
int nearest_editor_colour(std::uint8_t code, int first = 0);

struct Rgb {
  std::uint8_t red, green, blue;  // 0..255
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A code as the hardware shows it, each level a third of full intensity.
constexpr Rgb hardware_rgb(std::uint8_t code) {
  const auto third = [code](Channel c) { return static_cast<std::uint8_t>(85 * level(code, c)); };
  return {third(Channel::red), third(Channel::green), third(Channel::blue)};
}

struct EditorColour {
  Rgb screen;               // on the editor's screen: the default 16-colour palette
  const char* name;         // the palette's name of it
  const char* on_hardware;  // what the hardware shows instead, where that is another colour
};

// clang-format off
constexpr std::array<EditorColour, editor_colours> palette = {{
    {{0, 0, 0}, "black", nullptr},
    {{0, 0, 170}, "blue", nullptr},
    {{0, 170, 0}, "green", nullptr},
    {{0, 170, 170}, "cyan", nullptr},
    {{170, 0, 0}, "red", nullptr},
    {{170, 0, 170}, "magenta", nullptr},
    {{170, 85, 0}, "brown", "olive"},         // red 2, green 2, blue 0
    {{170, 170, 170}, "light grey", nullptr},
    {{85, 85, 85}, "dark grey", nullptr},
    {{85, 85, 255}, "light blue", nullptr},
    {{85, 255, 85}, "light green", nullptr},
    {{85, 255, 255}, "light cyan", nullptr},
    {{255, 85, 85}, "light red", nullptr},
    {{255, 85, 255}, "light magenta", nullptr},
    {{255, 255, 85}, "yellow", "pink"},       // red 3, green 2, blue 2
    {{255, 255, 255}, "white", nullptr},
}};
// clang-format on

// The palette's name of an editor colour, with what the hardware shows where that differs:
// "yellow (pink on the hardware)".
std::string hardware_name(int colour);

}  // namespace g80
