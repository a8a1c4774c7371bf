// What one mapped shape of a bank packs to: its records matched to the map's records, as a
// diff matches lines, by what their two points encode to, so that a moved point changes the
// records on either side of it and an inserted or deleted point the ones around it, while every
// other record keeps the bytes the image holds (however inexact the points the rip made of
// them). A kept record that becomes, or stops being, the shape's last changes its end flag alone.
#pragma once
#include <vector>

#include "g80/bank.h"
#include "g80/record.h"
#include "romtools/rom_map.h"

namespace romtools {

struct Repacked {
  std::vector<g80::Record> records;  // the shape's bytes, in order
  std::vector<bool> kept;            // of each: kept as the image holds it, not encoded anew
  int kept_count = 0;
};

// The points the map's shape ended its last round with: its own, or those vexrip makes of its
// records when the map does not give them.
std::vector<MapPoint> last_points(const MappedShape& mapped);

// Shape `mapped.shape` of `bank` packed against its map line.
Repacked repack(const MappedShape& mapped, const g80::Bank& bank);

}  // namespace romtools
