// libFuzzer target for the ROM side of vexsheet: any bytes as the image, its shape starts found
// as vexprobe finds them (or, when the first byte is odd, every record taken as a start), each
// walked into a cell and placed in the grid with its labels.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "sheet/sheet_cells.h"
#include "sheet/sheet_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> image(data, size);
  std::vector<std::size_t> starts = vexsheet::shape_starts(image);
  if (size > 0 && (data[0] & 1) != 0) {
    starts.clear();
    for (std::size_t i = 0; i + 4 <= size; i += 4) starts.push_back(i);
  }
  vexsheet::rom_cells(image, starts);
  for (int i = 0; i < static_cast<int>(vexsheet::cells.size()); ++i) {
    const vexsheet::Placement p = vexsheet::place(i);
    if (p.scale <= 0) __builtin_trap();
    vexsheet::count_text(vexsheet::cells[i]);
    vexsheet::warning_text(vexsheet::cells[i]);
  }
  return 0;
}
