// How a listing walks its file: the bytes as the reader gives them, cut into blocks of at most
// `listing_block` bytes (the room one block's text claims from the output), until the file ends
// or the output has failed.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "files/byte_reader.h"
#include "romtools/text_output.h"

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

}  // namespace romtools
