// libFuzzer target for the shape file reader: any bytes as a shape file, read over a store that
// already holds shapes. Whatever the file holds, every count must stay 0..100 and every colour
// in use 0..15; a refused file must leave the store exactly as it was; a loaded
// store, saved and read back into a cleared store, must come back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "editor/globals.h"
#include "editor/shape_bank.h"
#include "editor/store.h"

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

// Writes the store as a shape file, reads it back over a cleared store and compares.
void check_round_trip() {
  int16 points[shape_count][max_points][3];
  int16 counts[shape_count];
  std::memcpy(points, vectorlist, sizeof points);
  std::memcpy(counts, last_vector, sizeof counts);

  const std::string text = bank_text();
  clear_all();
  if (read_bank({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}) !=
      BankRead::loaded)
    std::abort();
  for (int s = 0; s < shape_count; ++s) {
    if (last_vector[s] != counts[s]) std::abort();
    if (std::memcmp(vectorlist[s], points[s], sizeof points[s][0] * counts[s]) != 0) std::abort();
  }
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

  const BankRead result = read_bank({data, size});

  if (!store_invariants_hold()) std::abort();
  if (result != BankRead::loaded &&
      (std::memcmp(points_before, vectorlist, sizeof points_before) != 0 ||
       std::memcmp(counts_before, last_vector, sizeof counts_before) != 0))
    std::abort();
  if (result == BankRead::loaded) check_round_trip();
  return 0;
}
