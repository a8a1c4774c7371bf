// How a listing walks its file: the bytes as the reader gives them, cut into blocks of at most
// `listing_block` bytes (the room one block's text claims from the output), until the file ends
// or the output has failed. And the whole run of a tool that lists the file named first.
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
