// The console of the graphical programs: text they print lands on the screen at a text cursor
// (teletype: line feed, carriage return, wrap at the right edge, back to the top row past the
// bottom), and replies are typed in the window, echoed, and corrected with Backspace. When the
// process's standard output is not a terminal, printed text is also written to it, until a write
// to it fails (the reader of a pipe has gone).
#pragma once
#include <cstddef>

namespace platform {

void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void console_write(const char* text);
void console_write(const char* text, std::size_t length);  // `length` characters of `text`

enum class ReadResult {
  ok,        // buf holds one word, terminated
  too_long,  // the word did not fit in buf (size - 1 characters); buf holds an empty string
};

// Reads one whitespace-delimited word, as a formatted "%s" read would: lines that hold only
// blanks are skipped (Return on an empty line does not end the input), the first word of the
// line is taken and the rest of that line is discarded.
ReadResult console_read_word(char* buf, std::size_t size);

enum class LineResult {
  ok,         // buf holds the line as typed (empty after Return alone), terminated
  cancelled,  // Escape (or the end of standard input) ended it; buf holds an empty string
};

// Reads one line as typed, at most size - 1 characters of it (the rest is not taken); Escape
// cancels the reply.
LineResult console_read_line(char* buf, std::size_t size);

}  // namespace platform
