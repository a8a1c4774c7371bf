// The manual page of each viewer build states the image size that the build reads.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/files.h"
#include "viewer/viewer_settings.h"

namespace vexview {
namespace {

TEST(ManualPage, StatesTheImageSizeTheViewerReads) {
  const std::string program = settings::v010 ? "vexview10" : "vexview";
  const std::string page = support::read_file(std::string(VEX_MANUAL_PAGES) + "/" + program + ".1");
  ASSERT_FALSE(page.empty());
  const std::string size = std::to_string(settings::image_size);
  EXPECT_NE(page.find("a ROM image of up to " + size + " bytes"), std::string::npos) << page;
  EXPECT_EQ(page.find("65536"), std::string::npos);
}

}  // namespace
}  // namespace vexview
