// The console of the graphical programs: printed text is drawn at a text cursor of 80 columns by
// 60 rows of 8x8 cells, teletype style, and typed replies are echoed there. On the text screen a
// character is light grey (7) on black; on the graphics screen it is white (15) on a cell cleared
// to black, so that a prompt stays readable over any picture. When standard output is not a
// terminal the printed text (not the echo of replies) also goes there; a scenario run captures
// it instead. Without a display the standard streams are all there is.
#include "platform/console.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/font.h"
#include "platform/framebuffer.h"
#include "platform/key_queue.h"
#include "platform/platform_state.h"

namespace platform {
namespace {

constexpr int columns = screen_width / 8;
constexpr int rows = screen_height / 8;
constexpr std::size_t line_capacity = 80;  // a typed line holds 79 characters and a terminator
constexpr int return_key = 13, backspace_key = 8, escape_key = 27;

int column = 0, row = 0;
std::string* capture = nullptr;
int redirected = -1;  // whether standard output is not a terminal; -1 until first asked

bool stdout_redirected() {
  if (redirected < 0) redirected = isatty(STDOUT_FILENO) ? 0 : 1;
  return redirected == 1;
}

// Every glyph row as its eight pixels, one byte each (1 for ink, 0 for the cleared cell), so that
// a cell row is one 8-byte store of that pattern times the ink colour (no byte carries).
using CellRows = std::array<std::uint64_t, 8>;

std::array<CellRows, 256> make_cell_rows() {
  std::array<CellRows, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const Glyph& rows_of = glyph(static_cast<unsigned char>(c));
    for (int y = 0; y < 8; ++y) {
      std::uint8_t pixels[8];
      for (int x = 0; x < 8; ++x) pixels[x] = (rows_of[y] & (0x80 >> x)) ? 1 : 0;
      std::memcpy(&table[c][y], pixels, sizeof pixels);
    }
  }
  return table;
}

const std::array<CellRows, 256> cell_rows = make_cell_rows();

// The cells printed since the screen was last looked at: each row's latest characters and inks,
// and which of its columns wait to be painted (one bit each, two words for the 80 columns).
struct WaitingRow {
  std::array<unsigned char, columns> characters{};
  std::array<std::uint8_t, columns> inks{};
  std::array<std::uint64_t, 2> waits{};
};
std::array<WaitingRow, rows> waiting_rows{};

// The bits of columns [from, from + length) within the word of columns [base, base + 64).
std::uint64_t column_bits(int from, int length, int base) {
  const int first = std::max(from, base), last = std::min(from + length, base + 64);
  if (first >= last) return 0;
  const int count = last - first;
  const std::uint64_t run = count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
  return run << (first - base);
}

void paint_cell(int cell_row, int cell_column, unsigned char character, std::uint8_t ink) {
  const CellRows& rows_of = cell_rows[character];
  std::uint8_t* pixels = &screen_memory.pixels[cell_row * 8 * screen_width + cell_column * 8];
  for (int y = 0; y < 8; ++y, pixels += screen_width) {
    const std::uint64_t row_pixels = rows_of[y] * ink;
    std::memcpy(pixels, &row_pixels, sizeof row_pixels);
  }
}

std::uint8_t current_ink() { return graphics_active() ? 15 : 7; }

// Prints `length` printable characters at the cursor, all in its row.
void draw_run(const char* text, int length, std::uint8_t ink) {
  WaitingRow& waiting = waiting_rows[row];
  std::memcpy(&waiting.characters[column], text, static_cast<std::size_t>(length));
  std::memset(&waiting.inks[column], ink, static_cast<std::size_t>(length));
  waiting.waits[0] |= column_bits(column, length, 0);
  waiting.waits[1] |= column_bits(column, length, 64);
  console_cells_waiting = true;
}

void draw_cell(unsigned char character, std::uint8_t ink) {
  const char text = static_cast<char>(character);
  draw_run(&text, 1, ink);
}

void next_row() { row = (row + 1) % rows; }

// Printable characters, wrapping at the right edge.
void put_printable(const char* text, std::size_t length, std::uint8_t ink) {
  while (length > 0) {
    const int fits = static_cast<int>(std::min<std::size_t>(length, columns - column));
    draw_run(text, fits, ink);
    text += fits;
    length -= static_cast<std::size_t>(fits);
    column += fits;
    if (column == columns) {
      column = 0;
      next_row();
    }
  }
}

void put_control(unsigned char character) {
  if (character == '\n') {
    column = 0;
    next_row();
  } else if (character == '\r') {
    column = 0;
  }
}

// Control characters (below 32) move the cursor or are left out; all others are drawn.
void show(const char* text, std::size_t length) {
  const std::uint8_t ink = current_ink();
  const char* const end = text + length;
  while (text != end) {
    const char* control =
        std::find_if(text, end, [](char c) { return static_cast<unsigned char>(c) < 32; });
    put_printable(text, static_cast<std::size_t>(control - text), ink);
    if (control == end) break;
    put_control(static_cast<unsigned char>(*control));
    text = control + 1;
  }
  mark_screen_dirty();
}

// Printed text: the screen, and the capture or a redirected standard output.
void emit(const char* text, std::size_t length) {
  const bool display = backend().display_available();
  if (display) show(text, length);
  if (capture != nullptr) {
    capture->append(text, length);
  } else if ((!display || stdout_redirected()) && !std::ferror(stdout)) {
    // Once a write or flush failed (the reader of a pipe has gone) nothing more is written.
    fwrite_unlocked(text, 1, length, stdout);  // one thread: the stream's lock is not needed
  }
}

// The echo of a typed reply: the screen and the capture only.
void echo(const char* text, std::size_t length) {
  if (backend().display_available()) show(text, length);
  if (capture != nullptr) capture->append(text, length);
}

void erase_last() {
  if (column > 0) {
    --column;
  } else {
    column = columns - 1;
    row = (row + rows - 1) % rows;
  }
  if (backend().display_available()) {
    draw_cell(' ', current_ink());
    mark_screen_dirty();
  }
  if (capture != nullptr) capture->push_back('\b');
}

int next_key() {
  while (!key_waiting()) backend().wait_for_key();
  return pop_key();
}

// One line typed in the window, echoed and corrected with Backspace; ends with Return. It takes
// at most `capacity` - 1 characters. With `escape_ends` Escape ends it as well: false, the line
// empty.
bool type_line(char* line, std::size_t capacity, bool escape_ends) {
  std::size_t length = 0;
  for (;;) {
    const int code = next_key();
    if (code == 0) {
      next_key();  // an extended key: its scan code is no character
    } else if (code == return_key || (escape_ends && code == escape_key)) {
      echo("\n", 1);
      line[code == return_key ? length : 0] = '\0';
      return code == return_key;
    } else if (code == backspace_key) {
      if (length > 0) {
        --length;
        erase_last();
      }
    } else if (code >= 32 && code <= 126 && length < capacity - 1) {
      line[length++] = static_cast<char>(code);
      echo(&line[length - 1], 1);
    }
  }
}

// One line of standard input, cut to the line capacity; false at the end of the input.
bool read_stdin_line(char* line) {
  std::fflush(stdout);
  std::size_t length = 0;
  int c;
  while ((c = std::getchar()) != EOF && c != '\n') {
    if (length < line_capacity - 1) line[length++] = static_cast<char>(c);
  }
  line[length] = '\0';
  return c != EOF || length > 0;
}

bool read_line(char* line) {
  if (standard_streams_only()) return read_stdin_line(line);
  type_line(line, line_capacity, false);
  return true;
}

}  // namespace

bool console_cells_waiting = false;

void paint_console_cells() {
  console_cells_waiting = false;
  for (int r = 0; r < rows; ++r) {
    WaitingRow& waiting = waiting_rows[r];
    for (int word = 0; word < 2; ++word) {
      for (std::uint64_t bits = waiting.waits[word]; bits != 0; bits &= bits - 1) {
        const int c = word * 64 + std::countr_zero(bits);
        paint_cell(r, c, waiting.characters[c], waiting.inks[c]);
      }
      waiting.waits[word] = 0;
    }
  }
}

void console_write(const char* text) { emit(text, std::strlen(text)); }

void console_write(const char* text, std::size_t length) { emit(text, length); }

void console_printf(const char* format, ...) {
  char text[1024];
  std::va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (length < 0) return;
  if (static_cast<std::size_t>(length) < sizeof text) {
    emit(text, static_cast<std::size_t>(length));
    return;
  }
  std::string long_text(static_cast<std::size_t>(length) + 1, '\0');
  va_start(args, format);
  std::vsnprintf(long_text.data(), long_text.size(), format, args);
  va_end(args);
  emit(long_text.data(), static_cast<std::size_t>(length));
}

ReadResult console_read_word(char* buf, std::size_t size) {
  char line[line_capacity];
  for (;;) {
    if (!read_line(line)) {  // the input ended: an empty word
      if (size > 0) buf[0] = '\0';
      return ReadResult::ok;
    }
    const char* start = line;
    while (*start != '\0' && std::isspace(static_cast<unsigned char>(*start))) ++start;
    if (*start == '\0') continue;  // a blank line does not end the input
    const char* end = start;
    while (*end != '\0' && !std::isspace(static_cast<unsigned char>(*end))) ++end;
    const auto length = static_cast<std::size_t>(end - start);
    if (length >= size) {
      if (size > 0) buf[0] = '\0';
      return ReadResult::too_long;
    }
    std::memcpy(buf, start, length);
    buf[length] = '\0';
    return ReadResult::ok;
  }
}

LineResult console_read_line(char* buf, std::size_t size) {
  if (size == 0) return LineResult::cancelled;
  if (!standard_streams_only())
    return type_line(buf, std::min(size, line_capacity), true) ? LineResult::ok
                                                               : LineResult::cancelled;
  char line[line_capacity];
  if (!read_stdin_line(line)) {
    buf[0] = '\0';
    return LineResult::cancelled;
  }
  const std::size_t length = std::min(std::strlen(line), size - 1);
  std::memcpy(buf, line, length);
  buf[length] = '\0';
  return LineResult::ok;
}

void console_home() {
  column = 0;
  row = 0;
}

void console_capture(std::string* sink) { capture = sink; }

void reset_console() {
  console_home();
  capture = nullptr;
  redirected = -1;
}

}  // namespace platform
