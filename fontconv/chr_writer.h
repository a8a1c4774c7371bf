// Writes stroke font files: the 128-byte prefix with its descriptive text, the stroke header,
// the offset and width tables and the stroke definitions. The example font's generator builds
// its file with it, and the tests build their small fonts with it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace chr {

struct Command {
  int opcode;  // 0 End, 1 Do Scan, 2 Move To, 3 Line To
  int x;       // -64..63
  int y;       // -64..63
};

constexpr Command end{0, 0, 0};
constexpr Command move_to(int x, int y) { return {2, x, y}; }
constexpr Command line_to(int x, int y) { return {3, x, y}; }

// One character: its code, its width and its commands exactly as given (End included, so that
// a malformed character can be written too).
struct Glyph {
  int code;
  int width;
  std::vector<Command> commands;
};

struct Font_Layout {
  std::string description;  // at most 115 characters
  std::string name;         // 4 characters
  int first;
  int nchrs;
  int org_to_cap;
  int org_to_base;
  int org_to_dec;
  std::vector<Glyph> glyphs;  // in ascending code order; codes without a glyph are absent
};

// The two bytes of one command.
std::vector<std::uint8_t> encode(const Command& command);

// The whole font file. The glyphs' commands follow each other in code order, the first
// character's at offset 0; an absent character gets offset 0 and width 0.
std::vector<std::uint8_t> build_font(const Font_Layout& layout);

}  // namespace chr
