// libFuzzer target for the rip's two readers of outside input: any bytes as a shape map, and any
// bytes as a shape's records. A map that reads is written back to the same shapes and ranges; the
// records' points re-encode to the records wherever the rip calls them exact, and every point
// is one of the shape's.
//
// Input: byte 0 chooses the reader (even: the map, odd: records), the rest is its input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "g80/record.h"
#include "g80/shape_rip.h"
#include "romtools/rom_map.h"

namespace {

void check_map(std::span<const std::uint8_t> text) {
  std::vector<romtools::MappedShape> shapes;
  std::vector<romtools::FreeRange> free;
  if (!romtools::read_map(text, shapes, free).empty()) return;
  const std::string again = romtools::map_text(shapes, free);
  std::vector<romtools::MappedShape> reread;
  std::vector<romtools::FreeRange> free_again;
  if (!romtools::read_map({reinterpret_cast<const std::uint8_t*>(again.data()), again.size()},
                          reread, free_again)
           .empty() ||
      reread.size() != shapes.size() || free_again.size() != free.size())
    std::abort();
  for (std::size_t i = 0; i < shapes.size(); ++i)
    if (reread[i].shape != shapes[i].shape || reread[i].address != shapes[i].address ||
        reread[i].records != shapes[i].records || reread[i].room != shapes[i].room ||
        reread[i].points != shapes[i].points)
      std::abort();
  for (std::size_t i = 0; i < free.size(); ++i)
    if (free_again[i].from != free[i].from || free_again[i].to != free[i].to) std::abort();
}

void check_records(std::span<const std::uint8_t> bytes) {
  std::vector<g80::Record> records;
  for (std::size_t i = 0; i + 4 <= bytes.size() && records.size() < g80::most_ripped_records;
       i += 4)
    records.push_back({bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
  const g80::RippedShape shape = g80::rip_shape(records);
  if (shape.count != static_cast<int>(records.size()) + 1) std::abort();
  for (std::size_t k = 0; k < records.size(); ++k) {
    const std::int16_t* p = shape.points[k];
    const std::int16_t* q = shape.points[k + 1];
    if (q[2] < 0 || q[2] > 15) std::abort();
    const bool last = k + 1 == records.size();
    const bool same = g80::compute_record(p[0], p[1], q[0], q[1], q[2], last) == records[k];
    if (same != shape.records[k].exact) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  if (data[0] % 2 == 0)
    check_map(rest);
  else
    check_records(rest);
  return 0;
}
