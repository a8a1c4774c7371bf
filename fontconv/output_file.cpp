// The named output file: shapes collected in a memory stream, saved through the file layer.
#include "fontconv/output_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "files/save.h"

namespace vexfont {

namespace {

// Keeps one pending output in file-level state: the save object and the memory stream with its
// buffer. open_output sets them up, and commit_output or abandon_output clears them; commit_output
// needs an open_output that succeeded.
std::unique_ptr<files::Save> output;
std::FILE* stream;
char* text;
std::size_t length;

void close_stream() {
  // Closing comes before freeing, because fclose may still write to the buffer and update text and
  // length.
  if (stream) std::fclose(stream);
  stream = nullptr;
  std::free(text);
  text = nullptr;
  length = 0;
}

}  // namespace

std::FILE* open_output(const char* name) {
  abandon_output();
  output = std::make_unique<files::Save>(name, files::Specials::write_through);
  const files::SaveResult opened = output->open();
  if (!opened.saved()) {
    output.reset();
    // Set after the reset, so that cleanup cannot overwrite it.
    errno = opened.error;
    return nullptr;
  }
  stream = open_memstream(&text, &length);
  if (!stream) output.reset();
  return stream;
}

files::SaveResult commit_output() {
  files::SaveResult saved{files::SaveResult::Outcome::not_written, ENOMEM};
  if (std::fflush(stream) == 0 && !std::ferror(stream)) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text), length);
    saved = output->write(bytes);
    if (saved.saved()) saved = output->commit();
  }
  close_stream();
  output.reset();
  return saved;
}

void abandon_output() {
  close_stream();
  output.reset();
}

}  // namespace vexfont
