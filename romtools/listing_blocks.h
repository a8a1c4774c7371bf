// How a listing walks its file: the bytes as the reader gives them, cut into blocks of at most
// `listing_block` bytes (the room one block's text claims from the output), until the file ends
// or the output has failed; the text of a block's bytes, line by line; and the whole run of a
// tool that lists the file named first.
#pragma once
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>

#include "cli/console_program.h"
#include "cli/file_arguments.h"
#include "files/byte_reader.h"
#include "romtools/text_output.h"
#include "romtools/tool_end.h"

namespace romtools {

constexpr std::size_t listing_block = 4096;

template <class List>
void for_each_block(files::ByteReader& file, const TextOutput& out, List&& list) {
  for (auto bytes = file.next(); !bytes.empty() && !out.failed(); bytes = file.next()) {
    while (!bytes.empty()) {
      const std::size_t part = std::min(bytes.size(), listing_block);
      list(bytes.first(part));
      bytes = bytes.subspan(part);
    }
  }
}

// The text of the bytes of a block in lines of `per_line` bytes, `counter` (16-bit, wrapping,
// kept across blocks) counting them: `line_start(at, offset)` writes what begins a line before
// its first byte, `put_byte(at, value)` the text of each byte, both returning the text's new end.
// A byte adds at most `most_per_byte` characters, a line start included.
template <std::size_t per_line, std::size_t most_per_byte, auto line_start, auto put_byte>
void list_bytes(TextOutput& out, std::span<const std::uint8_t> bytes, std::int16_t& counter) {
  static_assert(listing_block * most_per_byte <= TextOutput::capacity);
  char* at = out.claim(bytes.size() * most_per_byte);
  // Counted in a local, which the text written through `at` cannot alias, so that it stays in a
  // register.
  std::uint16_t offset = static_cast<std::uint16_t>(counter);
  for (const std::uint8_t value : bytes) {
    if (offset % per_line == 0) at = line_start(at, offset);
    at = put_byte(at, value);
    ++offset;
  }
  counter = static_cast<std::int16_t>(offset);
  out.release(at);
}

// The run of vexhex and vexlist: the command line (cli/file_arguments.h); then the file named
// first (without one, the usage on the error stream and status 1; further arguments are
// ignored), the banner line
// `banner` and the name, every block of the file through `list`, and the end of the listing.
template <class List>
int run_listing(const cli::Program& program, const char* usage, const char* banner, int argc,
                char** argv, files::ByteReader& file, TextOutput& out, List&& list) {
  cli::FileArguments arguments;
  if (const std::optional<int> ended =
          cli::read_file_arguments(program, usage, argc, argv, arguments))
    return *ended;
  if (arguments.names.empty()) {
    std::fputs(usage, stderr);
    return status_failed;
  }
  const char* name = arguments.names[0];
  out.put(banner);
  out.put(name);
  out.put("\n");
  if (!file.open(name)) return end_open_failed(out, program, name, errno);
  for_each_block(file, out, list);
  return end_listing(out, file, program, name);
}

}  // namespace romtools
