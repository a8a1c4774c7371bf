// libFuzzer target for the shape file reader: any bytes as a shape file, read over a store that
// already holds shapes. Whatever the file holds, every count must stay 0..100 and every colour
// in use 0..15; a refused file must leave the store exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "globals.h"
#include "shape_bank.h"
#include "store.h"

namespace {

using namespace vexdraw;

bool store_invariants_hold() {
  for (int s = 0; s < shape_count; ++s) {
    if (last_vector[s] < 0 || last_vector[s] > max_points) return false;
    for (int k = 0; k < last_vector[s]; ++k)
      if (vectorlist[s][k][2] < 0 || vectorlist[s][k][2] > 15) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reset_globals();
  clear_all();
  current = 3;
  append_point(10, 20, 15);
  int16 points_before[shape_count][max_points][3];
  int16 counts_before[shape_count];
  std::memcpy(points_before, vectorlist, sizeof points_before);
  std::memcpy(counts_before, last_vector, sizeof counts_before);

  std::FILE* file = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "rb")
                             : std::fopen("/dev/null", "rb");
  if (file == nullptr) return 0;
  const BankRead result = read_bank(file);
  std::fclose(file);

  if (!store_invariants_hold()) std::abort();
  if (result == BankRead::out_of_range &&
      (std::memcmp(points_before, vectorlist, sizeof points_before) != 0 ||
       std::memcmp(counts_before, last_vector, sizeof counts_before) != 0))
    std::abort();
  return 0;
}
