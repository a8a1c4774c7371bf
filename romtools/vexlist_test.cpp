// vexlist's whole output: eight values a line, every value followed by ", ", the banner line
// and the final line end around the listing.
#include <string>

#include "tests/support/tool_test.h"

namespace {

struct ListingCase {
  const char* name;
  Bytes bytes;
  const char* listing;  // between the banner line and the final line end
};

const ListingCase listing_cases[] = {
    {"empty", {}, ""},
    {"three", {0x01, 0xA0, 0xFF}, "\n\t.db\th'01, h'A0, h'FF, "},
    {"eight", counting_bytes(8), "\n\t.db\th'00, h'01, h'02, h'03, h'04, h'05, h'06, h'07, "},
    {"nine",
     {0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0x0a},
     "\n\t.db\th'F8, h'F9, h'FA, h'FB, h'FC, h'FD, h'FE, h'FF, \n\t.db\th'0A, "},
};

using VexlistTest = ToolTest;

TEST_F(VexlistTest, ListsEightValuesALine) {
  for (const ListingCase& test : listing_cases) {
    const std::string name = fixture(std::string(test.name) + ".bin", test.bytes);
    const ToolResult result = run(VEXLIST, {name, "ignored"});
    EXPECT_EQ(result.status, 0) << test.name;
    EXPECT_EQ(result.out, "G-80 Sprite ASCIItizer-- \t" + name + "\n" + test.listing + "\n")
        << test.name;
    EXPECT_EQ(result.err, "") << test.name;
  }
}

}  // namespace
