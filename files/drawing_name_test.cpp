// Drawing names: ".svg" at the end, in any case, and nothing else.
#include "files/drawing_name.h"

#include <gtest/gtest.h>

namespace files {
namespace {

TEST(DrawingName, OnlyNamesEndingInSvgAreDrawings) {
  for (const char* name : {"a.svg", "dir/ship.SVG", "x.Svg", ".svg"})
    EXPECT_TRUE(is_drawing_name(name)) << name;
  for (const char* name : {"bank.g80", "svg", "a.svgz", "a.svg.g80", "a.sv", ""})
    EXPECT_FALSE(is_drawing_name(name)) << name;
}

}  // namespace
}  // namespace files
