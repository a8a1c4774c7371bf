// The stroke font file writer.
#include "fontconv/chr_writer.h"

#include <cstddef>

namespace chr {

namespace {

// Lays out a stroke font image in memory. build_font walks the code range once, filling the
// offset, width and stroke tables side by side. The prefix is made last, though it stands first,
// because it records the size of everything after it. Two-byte numbers go in low byte first, and
// values keep only the bits their field holds.
constexpr std::size_t prefix_size = 128;
constexpr std::uint8_t end_of_text = 0x1A;
constexpr std::uint8_t signature = '+';

void put_16(std::vector<std::uint8_t>& bytes, int value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

void put_8(std::vector<std::uint8_t>& bytes, int value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void put_name(std::vector<std::uint8_t>& bytes, const std::string& name) {
  for (std::size_t k = 0; k < 4; ++k) put_8(bytes, k < name.size() ? name[k] : ' ');
}

const Glyph* glyph_of(const Font_Layout& layout, int code) {
  for (const Glyph& glyph : layout.glyphs)
    if (glyph.code == code) return &glyph;
  return nullptr;
}

// Descriptive text, end-of-text byte and the 12-byte prefix header, padded to 128 bytes.
std::vector<std::uint8_t> prefix(const Font_Layout& layout, std::size_t data_size) {
  std::vector<std::uint8_t> bytes(layout.description.begin(), layout.description.end());
  bytes.push_back(end_of_text);
  put_16(bytes, prefix_size);
  put_name(bytes, layout.name);
  put_16(bytes, static_cast<int>(data_size));
  for (int version : {1, 0, 1, 0}) put_8(bytes, version);
  // Thirteen bytes follow the description (1 + 2 + 4 + 2 + 4), so 115 characters fill the prefix
  // exactly; with more, this would cut off the end of the header fields.
  bytes.resize(prefix_size, 0);
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> encode(const Command& command) {
  // Opcode bit 1 tops the x byte and bit 0 the y byte, each above a 7-bit two's complement
  // coordinate: move_to(1, 6) gives hex 81 06, line_to(-1, 8) gives FF 88.
  return {static_cast<std::uint8_t>((command.opcode >> 1 & 1) << 7 | (command.x & 0x7F)),
          static_cast<std::uint8_t>((command.opcode & 1) << 7 | (command.y & 0x7F))};
}

std::vector<std::uint8_t> build_font(const Font_Layout& layout) {
  std::vector<std::uint8_t> offsets, widths, strokes;
  for (int k = 0; k < layout.nchrs; ++k) {
    const Glyph* glyph = glyph_of(layout, layout.first + k);
    // Taken before this glyph's commands are appended, so it is where they will start.
    put_16(offsets, glyph ? static_cast<int>(strokes.size()) : 0);
    put_8(widths, glyph ? glyph->width : 0);
    if (!glyph) continue;
    for (const Command& command : glyph->commands) {
      const std::vector<std::uint8_t> pair = encode(command);
      strokes.insert(strokes.end(), pair.begin(), pair.end());
    }
  }
  std::vector<std::uint8_t> header;
  put_8(header, signature);
  put_16(header, layout.nchrs);
  put_8(header, 0);
  put_8(header, layout.first);
  // Distance from the header's start to the strokes: 16 header bytes, then three table bytes per
  // code, so 43 codes give 145.
  put_16(header, 16 + 3 * layout.nchrs);
  put_8(header, 0);
  put_8(header, layout.org_to_cap);
  put_8(header, layout.org_to_base);
  put_8(header, layout.org_to_dec);
  put_name(header, layout.name);
  put_8(header, 0);

  const std::size_t data_size = header.size() + offsets.size() + widths.size() + strokes.size();
  std::vector<std::uint8_t> file = prefix(layout, data_size);
  for (const auto* part : {&header, &offsets, &widths, &strokes})
    file.insert(file.end(), part->begin(), part->end());
  return file;
}

}  // namespace chr
