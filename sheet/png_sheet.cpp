// The sheet as a PNG picture: the same grid drawn with a small line routine and the platform's
// 8x8 font, one band of rows at a time (the title band, then each row of cells) into a buffer
// one row of cells tall, and handed to libpng row by row. The memory used is that buffer and the
// compressed picture, however many rows of cells the sheet has. The picture holds palette
// indices, 4-bit on white paper and 8-bit with the hardware's colours: a sixth (a third) of the
// bytes of RGB rows for libpng and zlib to go through, and no per-row filter search at 4 bits.
// The beam look (sheet/beam_band.h) writes RGB rows: the band's pixels with the beam's light.
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "platform/line_walk.h"
#include "sheet/beam_band.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_writers.h"

namespace vexsheet {

namespace {

// The palette: the look's colours first; a colour sheet adds the hardware's 64 colour codes.
constexpr std::uint8_t paper_index = 0, ink_index = 1, move_index = 2, frame_index = 3,
                       start_index = 4, warning_index = 5, look_colours = 6,
                       first_code = look_colours;
static_assert(look_colours <= 1 << 4 && first_code + colour_codes <= 1 << 8);

// 4 bits an index on white paper, 8 with the colour codes.
int palette_bits() { return colour_sheet ? 8 : 4; }
int palette_size() { return colour_sheet ? look_colours + colour_codes : look_colours; }

Rgb palette_colour(int index) {
  const Rgb look_colours_in_order[] = {look().paper,     look().ink, look().move_ink,
                                       look().frame_ink, start_ink,  warning_ink};
  if (index < look_colours) return look_colours_in_order[index];
  return g80::hardware_rgb(static_cast<std::uint8_t>(index - first_code));
}

// One band of the sheet's rows. Drawing takes sheet positions and keeps to the band.
struct Band {
  int width, top = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // palette indices, one byte each (libpng packs them)

  explicit Band(int sheet_width)
      : width(sheet_width), pixels(static_cast<std::size_t>(sheet_width) * cell_height) {}

  // Paper over the rows from first_row on, at most a row of cells.
  void start(int first_row, int rows) {
    top = first_row;
    height = rows;
    std::fill_n(pixels.begin(), static_cast<std::size_t>(width) * height, paper_index);
  }

  const std::uint8_t* row(int y) const {
    return &pixels[static_cast<std::size_t>(y - top) * width];
  }

  void pixel(int x, int y, std::uint8_t c) {
    if (x < 0 || y < top || x >= width || y >= top + height) return;
    pixels[static_cast<std::size_t>(y - top) * width + x] = c;
  }

  // Both end points included; a dashed line is on for dash_on pixels, then off for dash_off.
  void line(int x0, int y0, int x1, int y1, std::uint8_t c, bool dashed) {
    int n = 0;
    platform::walk_line(x0, y0, x1, y1, [&](int x, int y) {
      if (!dashed || n % (dash_on + dash_off) < dash_on) pixel(x, y, c);
      ++n;
    });
  }

  void frame(int x0, int y0, int x1, int y1, std::uint8_t c) {
    line(x0, y0, x1, y0, c, false);
    line(x1, y0, x1, y1, c, false);
    line(x1, y1, x0, y1, c, false);
    line(x0, y1, x0, y0, c, false);
  }

  // The ring of pixels at distance r (rounded) around the centre.
  void ring(int cx, int cy, int r, std::uint8_t c) {
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x)
        if (std::lround(std::sqrt(x * x + y * y)) == r) pixel(cx + x, cy + y, c);
  }

  void text(int x, int y, const std::string& s, std::uint8_t c) {
    for (std::size_t k = 0; k < s.size(); ++k) {
      const platform::Glyph& g = platform::glyph(static_cast<unsigned char>(s[k]));
      for (int row = 0; row < text_height; ++row)
        for (int col = 0; col < 8; ++col)
          if (g[row] & (0x80 >> col)) pixel(x + 8 * static_cast<int>(k) + col, y + row, c);
    }
  }
};

int round_to_pixel(double v) { return static_cast<int>(std::lround(v)); }

// A beam-on line in its record's colour, or in ink on white paper.
std::uint8_t line_index(const Step& s) {
  return colour_sheet ? static_cast<std::uint8_t>(first_code + s.colour) : ink_index;
}

// After the title: "colours: " and each colour's name drawn in that colour.
void draw_legend(Band& band, const std::string& title) {
  int x = label_x + 8 * static_cast<int>(title.size() + 2);
  band.text(x, label_y, legend_start, ink_index);
  x += 8 * static_cast<int>(sizeof legend_start - 1);
  bool first = true;
  for (const LegendEntry& entry : legend()) {
    const std::string name = (first ? "" : ", ") + entry.name;
    band.text(x, label_y, name, static_cast<std::uint8_t>(first_code + entry.code));
    x += 8 * static_cast<int>(name.size());
    first = false;
  }
}

void draw_cell(Band& band, int index) {
  const Cell& cell = cells[index];
  const Placement p = place(index);
  band.frame(p.left, p.top, p.left + cell_width - 1, p.top + cell_height - 1, frame_index);
  band.text(p.left + label_x, p.top + label_y, cell.label, ink_index);
  band.text(p.left + label_x, p.top + count_y, count_text(cell), ink_index);
  const std::string warning = warning_text(cell);
  band.text(p.left + cell_width - label_x - 8 * static_cast<int>(warning.size()), p.top + count_y,
            warning, warning_index);
  // The beam look draws the records as light instead, over these pixels.
  if (beam_look) return;
  // Moves first, so that a line over the same pixels shows whole.
  for (const bool beam : {false, true})
    for (const Step& s : cell.steps)
      if (s.beam == beam)
        band.line(round_to_pixel(p.x(s.x0)), round_to_pixel(p.y(s.y0)), round_to_pixel(p.x(s.x1)),
                  round_to_pixel(p.y(s.y1)), beam ? line_index(s) : move_index, !beam);
  const int sx = round_to_pixel(p.x(cell.start.x)), sy = round_to_pixel(p.y(cell.start.y));
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x) band.pixel(sx + x, sy + y, start_index);
  for (const Point& m : cell.marks)
    band.ring(round_to_pixel(p.x(m.x)), round_to_pixel(p.y(m.y)), mark_radius, warning_index);
}

// The sheet's rows in order, each band drawn when its first row is asked for. Every cell lies
// inside its own frame, so a band holds all of the cells of its row.
class Rows {
 public:
  explicit Rows(const std::string& title)
      : title_(title),
        band_(sheet_width(title_line(title))),
        height_(sheet_height()),
        beam_(beam_look ? band_.width : 0, beam_look ? cell_height : 0) {
    for (int i = 0; i < palette_size(); ++i) palette_[i] = palette_colour(i);
  }

  int width() const { return band_.width; }
  int height() const { return height_; }

  const std::uint8_t* row(int y) {
    if (y == 0) {
      band_.start(0, title_height);
      band_.text(label_x, label_y, title_, ink_index);
      if (colour_sheet) draw_legend(band_, title_);
    } else if ((y - title_height) % cell_height == 0) {
      const int cell_row = (y - title_height) / cell_height;
      band_.start(y, cell_height);
      const int first = cell_row * columns();
      const int end = std::min(first + columns(), static_cast<int>(cells.size()));
      for (int i = first; i < end; ++i) draw_cell(band_, i);
      if (beam_look) {
        beam_.start(y, cell_height);
        for (int i = first; i < end; ++i) beam_.add_cell(i);
      }
    }
    if (!beam_look) return band_.row(y);
    if (y == 0) beam_.start(0, title_height);
    if (y == 0 || (y - title_height) % cell_height == 0) beam_.compose(band_.row(y), palette_);
    return beam_.row(y);
  }

 private:
  const std::string& title_;
  Band band_;
  int height_;
  BeamBand beam_;
  std::array<Rgb, 256> palette_{};
};

// libpng's destination: the compressed picture, and what stopped libpng when it failed.
struct Output {
  std::vector<std::uint8_t> bytes;
  bool out_of_memory = false;  // an allocation of ours or of libpng's was refused
  char message[160] = "";
};

// The picture's bytes as libpng makes them. A full memory is noted and then reported to libpng
// outside the handler, so that libpng's jump back leaves no exception half handled.
void take_bytes(png_structp png, png_bytep data, png_size_t length) {
  Output& output = *static_cast<Output*>(png_get_io_ptr(png));
  try {
    output.bytes.insert(output.bytes.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    output.out_of_memory = true;
  }
  if (output.out_of_memory) png_error(png, "out of memory");
}

// libpng's own memory, so that a refusal counts as a full memory and not as a fault of libpng.
png_voidp allocate(png_structp png, png_alloc_size_t size) {
  void* memory = std::malloc(size);
  if (memory == nullptr) static_cast<Output*>(png_get_mem_ptr(png))->out_of_memory = true;
  return memory;
}

void release(png_structp, png_voidp memory) { std::free(memory); }

void flush_nothing(png_structp) {}

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
  Output& output = *static_cast<Output*>(png_get_error_ptr(png));
  std::snprintf(output.message, sizeof output.message, "%s", message);
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

// Every call into libpng for one picture; false when libpng failed. A failure jumps back to the
// setjmp here from inside libpng, so no object with a destructor may live in this frame or in
// the frames libpng calls back (take_bytes and on_error end their objects first). The rows are
// drawn between the calls into libpng, where an exception may pass as any other.
bool encode(png_structp png, png_infop info, const png_color* colours, Rows& rows) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()),
               static_cast<png_uint_32>(rows.height()), beam_look ? 8 : palette_bits(),
               beam_look ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!beam_look) png_set_PLTE(png, info, colours, palette_size());
  png_write_info(png, info);
  if (!beam_look) png_set_packing(png);
  for (int y = 0; y < rows.height(); ++y) png_write_row(png, rows.row(y));
  png_write_end(png, info);
  return true;
}

// libpng's two structures, freed however the encoding ends.
struct Encoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~Encoder() { png_destroy_write_struct(&png, &info); }
};

}  // namespace

std::vector<std::uint8_t> png_sheet(const std::string& title) {
  Rows rows(title);
  Output output;
  Encoder encoder;
  encoder.png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, &output, on_error, on_warning,
                                          &output, allocate, release);
  if (encoder.png == nullptr && output.out_of_memory) throw std::bad_alloc();
  if (encoder.png == nullptr) throw PngFailure("libpng could not start");
  encoder.info = png_create_info_struct(encoder.png);
  if (encoder.info == nullptr) throw std::bad_alloc();
  png_set_write_fn(encoder.png, &output, take_bytes, flush_nothing);
  png_color colours[look_colours + colour_codes];
  for (int i = 0; i < palette_size(); ++i) {
    const Rgb c = palette_colour(i);
    colours[i] = {c.red, c.green, c.blue};
  }
  if (!encode(encoder.png, encoder.info, colours, rows)) {
    if (output.out_of_memory) throw std::bad_alloc();
    throw PngFailure(output.message);
  }
  return std::move(output.bytes);
}

}  // namespace vexsheet
