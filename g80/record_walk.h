// The walk of one shape's records in an image: from the shape's first byte, each whole 4-byte
// record in turn until the caller stops. The viewer's census and drawing and vexsheet's cells of
// a ROM image walk shapes so; what ends a shape is the caller's rule.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "g80/record.h"

namespace g80 {

// Calls visit(record), record pointing at the 4 bytes of one record, for the records of `image`
// from byte `start` on, until visit returns false. Only records whose four bytes all lie inside
// the image are visited: a record cut by the image's end is not, and a start before the image
// visits none.
template <class Visit>
void walk_records(std::span<const std::uint8_t> image, std::ptrdiff_t start, Visit visit) {
  if (start < 0) return;
  for (std::size_t i = static_cast<std::size_t>(start); i + record_size <= image.size();
       i += record_size) {
    if (!visit(image.data() + i)) return;
  }
}

}  // namespace g80
