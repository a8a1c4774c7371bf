// The shapes that vexsheet carries in its SVG sheets of a bank: a hidden group holding every
// shape exactly as stored, one path per shape in editor pixels (each move a new subpath) with
// the colour of every point beside it. Written by vexsheet, read back by vexsvg --sheet.
#pragma once
#include <libxml/tree.h>

#include <string>

#include "g80/bank.h"

namespace vexsvg {

struct SheetShapes {
  g80::Bank bank;  // the shapes read; those not in the group at their start point
  bool stored[g80::shape_count] = {};  // which shapes the group holds
  std::string failure;                 // when not empty, nothing was read: "FILE:LINE: why"
};

// The attributes that mark the group and its paths.
constexpr char shapes_group_attribute[] = "data-vex-shapes";
constexpr char shape_number_attribute[] = "data-shape";
constexpr char shape_colours_attribute[] = "data-colours";

SheetShapes read_sheet_shapes(xmlDoc* document, const std::string& file);

}  // namespace vexsvg
