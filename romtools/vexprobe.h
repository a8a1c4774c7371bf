// vexprobe, the sprite scanner: the start addresses of the vector shapes in a ROM image.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vexprobe {

constexpr std::size_t name_length = 79;

// The image's file name, one word typed by the user.
extern char filename[name_length + 1];
// The ROM address of the next byte to be read; wraps modulo 65536.
extern std::int16_t address;

// The whole dialogue and scan; returns the exit status.
int run(int argc, char** argv);

// Opens `filename` and lists its shape starts, its first byte lying at `address`.
int probe();

}  // namespace vexprobe
