// The shape map beside the loaded bank: when a bank is loaded from BANK.g80 and BANK.map (the
// name vexrip gives the map of the bank it makes) lies beside it, the editor reads it and knows,
// for each shape the map names, its room in the ROM image (how many records vexpack --into may
// write there) and which of its records --into keeps as the image has them although the editor's
// encoder writes them otherwise (no whole-pixel point gives their bytes). The map is read at the
// load and again whenever the `t` table opens, so that a round of vexpack --into run meanwhile is
// seen; it is forgotten at the next load.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "g80/record.h"

namespace vexdraw {

// Reads the map beside the bank just loaded from `bank_file`. Empty when there is none or it was
// read; otherwise the line telling why it is not used, to be shown after the load.
std::string read_bank_map(const std::string& bank_file);
// Reads the map that the last load found again; the same answer as read_bank_map.
std::string reread_bank_map();
void forget_bank_map();
const std::string& bank_map_name();  // the map in use; empty when there is none

// What the map says of shape `s`, with its records as they are now.
struct ShapeRoom {
  bool mapped;  // the map names it
  int records;  // its records now: its points less one
  int room;     // the records its room in the image holds (when mapped)
  bool outgrown() const { return mapped && records > room; }
};
// Empty when no map is in use.
std::optional<ShapeRoom> shape_room(int s);

// "11 of 11 records", "12 of 11 records, outgrows its room", "5 records, not in the map" (a
// shape with records that the map does not name); empty without a map, or for an unnamed shape
// without records.
std::string room_text(int s);

// For each record of shape `s`, the image's bytes where vexpack --into keeps them and they are
// not the bytes the editor's encoder writes; empty entries elsewhere (and for every record of a
// shape the map does not name).
std::vector<std::optional<g80::Record>> kept_image_records(int s);

}  // namespace vexdraw
